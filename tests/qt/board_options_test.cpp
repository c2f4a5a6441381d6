// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// What the player may add to the board's pictures: floors under objects and
// colour marks, drawn as asked and exactly one picture a cell when off,
// remembered by the View menu; and the contact sheet that reviews their
// pictures, at any scale and through a colour-vision deficiency.
#include <QAction>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include "play/game_state.h"
#include "screens/qt/board_widget.h"
#include "screens/qt/main_window.h"
#include "screens/qt/pictures.h"
#include "screens/qt/player_options.h"
#include "tests/qt/qt_test_support.h"

namespace {

// The character on a right arrow, a crate on ice, a gun on anti-enemy
// floor, a red key on grass and a purple keydoor.
const std::vector<TestLevel> kFloorsLevel = {
    {"", "Floors", {{16, "18"}, {18, "31"}, {20, "85"}, {22, "93"}, {24, "97"}}, {{16, "59"}, {18, "44"}, {20, "47"}}},
};

// The 15 x 15 pixels of `cell` that the cell shows itself (its last row and
// column lie under its neighbours), at 1x.
QImage shownCell(BoardWidget* board, int cell)
{
    const QImage grabbed = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = grabbed.devicePixelRatio();
    const QRect r = BoardWidget::cellRect(cell);
    QImage shown(15, 15, QImage::Format_RGB32);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            shown.setPixel(x, y, grabbed.pixel(int((r.x() + x) * ratio), int((r.y() + y) * ratio)));
    return shown;
}

// Pictures drawn one over the other, bottom first, as the cell's 15 x 15.
QImage layered(const std::vector<QPixmap>& layers)
{
    QImage out(16, 16, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter painter(&out);
    for (const QPixmap& layer : layers) painter.drawPixmap(0, 0, layer);
    painter.end();
    return out.copy(0, 0, 15, 15);
}

class PaintLog : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

}  // namespace

class BoardOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void offEveryCellShowsItsOnePicture();
    void floorsShowUnderObjectsAndFollowTheFloor();
    void colourMarksOverEachColouredTile();
    void theViewMenuTurnsThemOnAndRemembers();
    void theContactSheetShowsEveryPictureAtAnyScaleAndVision();
};

void BoardOptionsTest::offEveryCellShowsItsOnePicture()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", kFloorsLevel));
    BoardWidget* board = w.view.mainWindow().board();
    QVERIFY(!board->floorsUnderObjects());
    QVERIFY(!board->colourMarks());
    for (int cell = 0; cell < BoardWidget::kCells; ++cell)
        QCOMPARE(shownCell(board, cell), tilePicture(board->picture(cell)).toImage().convertToFormat(QImage::Format_RGB32).copy(0, 0, 15, 15));
}

void BoardOptionsTest::floorsShowUnderObjectsAndFollowTheFloor()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", kFloorsLevel));
    MainWindow& main = w.view.mainWindow();
    BoardWidget* board = main.board();
    board->showFloorsUnderObjects(true);
    // The character over its arrow, the gun over anti-enemy floor.
    QCOMPARE(board->floor(16), 59);
    QCOMPARE(shownCell(board, 16), layered({tilePicture(59), objectPicture(18)}));
    QCOMPARE(shownCell(board, 20), layered({tilePicture(47), objectPicture(85)}));
    QVERIFY(shownCell(board, 16) != layered({tilePicture(18)}));
    // A crate fills its cell; a floor alone is itself.
    QVERIFY(objectPicture(31).isNull());
    QCOMPARE(shownCell(board, 18), layered({tilePicture(31)}));
    QCOMPARE(shownCell(board, 30), layered({tilePicture(21)}));

    // The floor changes under an object that stays: the cell is drawn anew.
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCoreApplication::processEvents();
    PaintLog log;
    board->installEventFilter(&log);
    w.state().setFloor(16, Code{"44"});
    QCoreApplication::processEvents();
    QVERIFY(log.painted.intersects(board->shownRect(16)));
    QCOMPARE(shownCell(board, 16), layered({tilePicture(44), objectPicture(18)}));
    // Off again: the character's own picture, grass and all.
    board->showFloorsUnderObjects(false);
    QCOMPARE(shownCell(board, 16), layered({tilePicture(18)}));
    // No part of an object is lost: where its picture without grass is
    // transparent, its tile picture shows grass.
    for (int pic = 1; pic <= 99; ++pic) {
        const QImage object = objectPicture(pic).toImage().convertToFormat(QImage::Format_ARGB32);
        if (object.isNull()) continue;
        const QImage tile = tilePicture(pic).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage grass = tilePicture(21).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (qAlpha(object.pixel(x, y)) == 0) QVERIFY2(tile.pixel(x, y) == grass.pixel(x, y), qPrintable(QString::number(pic)));
    }
}

void BoardOptionsTest::colourMarksOverEachColouredTile()
{
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", kFloorsLevel));
    BoardWidget* board = w.view.mainWindow().board();
    board->showColourMarks(true);
    QCOMPARE(shownCell(board, 22), layered({tilePicture(93), markPicture(93)}));
    QCOMPARE(shownCell(board, 24), layered({tilePicture(97), markPicture(97)}));
    QCOMPARE(shownCell(board, 16), layered({tilePicture(18)}));  // no colour to tell
    // Each colour its own shape, the same on every tile of that colour.
    const struct {
        int pics[6];
    } colours[] = {
        {{22, 25, 32, 35, 93, 96}},  // red
        {{23, 26, 33, 36, 92, 95}},  // blue
        {{24, 27, 34, 37, 94, 97}},  // purple
        {{28, 38, 28, 38, 28, 38}},  // yellow
        {{29, 39, 29, 39, 29, 39}},  // dark green
    };
    QList<QImage> shapes;
    for (const auto& colour : colours) {
        const QImage shape = markPicture(colour.pics[0]).toImage();
        QVERIFY(!shape.isNull());
        for (const int pic : colour.pics) QCOMPARE(markPicture(pic).toImage(), shape);
        for (const QImage& other : shapes) QVERIFY(other != shape);
        shapes << shape;
    }
    for (const int pic : {21, 30, 31, 44, 85, 98}) QVERIFY(markPicture(pic).isNull());
    board->showColourMarks(false);
    QCOMPARE(shownCell(board, 22), layered({tilePicture(93)}));
}

void BoardOptionsTest::theViewMenuTurnsThemOnAndRemembers()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("Brimvale.conf")), QSettings::IniFormat);
    GameInWindows w;
    w.startWith(w.levelSet("set.txt", kFloorsLevel));
    PlayerOptions options(w.view, settings);
    MainWindow& main = w.view.mainWindow();
    const auto item = [&main](const char* name) { return main.findChild<QAction*>(QString::fromLatin1(name)); };
    QVERIFY(!item("mnuFloors")->isChecked());
    QVERIFY(!item("mnuColourMarks")->isChecked());
    QVERIFY(settings.allKeys().isEmpty());  // nothing written until chosen
    item("mnuFloors")->trigger();
    item("mnuColourMarks")->trigger();
    QVERIFY(main.board()->floorsUnderObjects());
    QVERIFY(main.board()->colourMarks());
    // The keys held, in the status bar, show their marks too: the red key's.
    main.showStatusBar(true);
    const QImage strip = main.status()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage mark = markPicture(93).toImage().convertToFormat(QImage::Format_ARGB32);
    bool marked = false;
    for (int y = 0; y < strip.height() && !marked; ++y)
        for (int x = 0; x + 16 <= strip.width() && !marked; ++x) {
            bool all = true;
            for (int my = 0; my < 7 && all; ++my)
                for (int mx = 0; mx < 7 && all; ++mx)
                    if (y + my >= strip.height() || (qAlpha(mark.pixel(mx, my)) && strip.pixel(x + mx, y + my) != mark.pixel(mx, my)))
                        all = false;
            marked = all;
        }
    QVERIFY(marked);
    QCOMPARE(settings.value(QStringLiteral("view/floorsUnderObjects")).toString(), QStringLiteral("true"));

    QtView next;
    PlayerOptions again(next, settings);
    QVERIFY(next.mainWindow().board()->floorsUnderObjects());
    QVERIFY(next.mainWindow().board()->colourMarks());
    QVERIFY(next.mainWindow().findChild<QAction*>(QStringLiteral("mnuFloors"))->isChecked());

    item("mnuFloors")->trigger();
    item("mnuColourMarks")->trigger();
    QVERIFY(!main.board()->floorsUnderObjects());
    QVERIFY(settings.allKeys().isEmpty());
}

void BoardOptionsTest::theContactSheetShowsEveryPictureAtAnyScaleAndVision()
{
    QTemporaryDir dir;
    const auto sheet = [&dir](const QStringList& options) {
        const QString out = dir.filePath(options.join(QLatin1Char('_')) + QStringLiteral(".png"));
        QProcess tool;
        tool.start(QStringLiteral(BRIMVALE_CONTACT_SHEET), QStringList{out} + options);
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0) qWarning() << tool.readAllStandardError();
        return QImage(out);
    };
    const QImage one = sheet({QStringLiteral("--scale"), QStringLiteral("1")});
    const QImage three = sheet({QStringLiteral("--scale"), QStringLiteral("3")});
    QVERIFY(!one.isNull());
    QVERIFY(!three.isNull());
    QVERIFY(three.width() > one.width() * 3 / 2);
    // The first tile at its place, pixel for pixel: scaled by whole pixels.
    const QImage cannon = tilePicture(1).toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            QCOMPARE(one.pixel(8 + x, 8 + y), cannon.pixel(x, y));
            QCOMPARE(three.pixel(8 + 3 * x + 1, 8 + 3 * y + 2), cannon.pixel(x, y));
        }
    // Seen with deuteranopia: white and black stay, red and dark green come
    // close (red is the first switch's centre, 22 the 22nd tile).
    const QImage seen = sheet({QStringLiteral("--scale"), QStringLiteral("1"), QStringLiteral("--vision"),
                               QStringLiteral("deuteranopia")});
    QCOMPARE(seen.size(), one.size());
    QCOMPARE(QColor(seen.pixel(1, 1)), QColor(Qt::white));
    const QPoint redAt(8 + 1 * 32 + 7, 8 + 2 * (16 + 4 + 15 + 16) + 7);
    QCOMPARE(QColor(one.pixel(redAt)), QColor(255, 0, 0));
    const QColor red(seen.pixel(redAt));
    QVERIFY2(qAbs(red.red() - red.green()) < 60, qPrintable(red.name()));
}

QTEST_MAIN(BoardOptionsTest)
#include "board_options_test.moc"
