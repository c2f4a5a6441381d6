// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

// Brimvale: the game in its windows.
//
//   brimvale [FILE] [--level N|NAME] [--record SCRIPT] [--replay SCRIPT]
//            [--zoom N] [--shown-as PATH] [--test-play] [--no-records]
#include <fstream>
#include <memory>

#include <QApplication>
#include <QDateTime>
#include <QSettings>
#include <QTimer>

#include "game/game_events.h"
#include "hints/qt/hint_controls.h"
#include "language/language.h"
#include "replay/session_recorder.h"
#include "records/help_kinds.h"
#include "records/play_tracker.h"
#include "records/qt/folder_storage.h"
#include "records/qt/records_desk.h"
#include "screens/qt/command_line.h"
#include "screens/qt/gamepad_input.h"
#include "screens/qt/language_menu.h"
#include "screens/qt/main_window.h"
#include "screens/qt/pad_buttons.h"
#include "screens/qt/pictures.h"
#include "screens/qt/player_options.h"
#include "screens/qt/qt_view.h"
#include "screens/qt/sdl_gamepad_source.h"
#include "screens/qt/sound_menu.h"
#include "screens/qt/start_up.h"
#include "screens/qt/test_play_link.h"
#include "screens/qt/view_choice.h"
#include "screens/qt/window_replay.h"

int main(int argc, char** argv)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brimvale"));
    QCoreApplication::setApplicationName(QStringLiteral("Brimvale"));
    // The command line is read before the window system is reached, so that
    // --help, --version and a mistake need no display; in the language the
    // windows speak.
    CommandLine options;
    {
        const QCoreApplication text(argc, argv);
        speakChosenLanguage(QSettings());
        if (const std::optional<int> status = readCommandLine(QCoreApplication::arguments(), options))
            return *status;
    }
    QApplication app(argc, argv);
    speak(spokenLanguage());

    // The recording is written as the game goes, from its first event.
    std::ofstream recordFile;
    if (!options.record.isEmpty()) {
        recordFile.open(options.record.toStdString(), std::ios::binary | std::ios::trunc);
        if (!recordFile) {
            std::fprintf(stderr, "brimvale: %s\n",
                         qPrintable(QCoreApplication::translate("Main", "cannot write the recording to %1")
                                        .arg(options.record)));
            return 2;
        }
    }

    // The game alone decides when it ends (the file dialog at start-up is
    // the only window for a while).
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(gameIcon());
    // Ties the windows to the desktop entry, for the taskbar's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brimvale.brimvale"));

    QtView view;
    // The zoom and the status bar, as the player left them.
    QSettings settings;
    view.mainWindow().applyViewChoice(readViewChoice(settings));
    QObject::connect(&view.mainWindow(), &MainWindow::viewChosen, &view.mainWindow(),
                     [&settings](const ViewChoice& choice) { writeViewChoice(settings, choice); });
    // The speed, the floors and marks and the keys, as the player left them.
    PlayerOptions playerOptions(view, settings);
    addSoundMenus(view.mainWindow(), view.sounds(), settings);
    addLanguageMenu(view.mainWindow(), settings);
    // Gamepads play as the keys do, plugged in before or during the game.
    GamepadInput pads(view.mainWindow(), std::make_unique<SdlGamepadSource>());
    addGamepadMenu(view.mainWindow(), pads, settings);
    ClockRandom clock;
    // A replay decides the draws while it plays.
    ReplayRandom replayed(clock);
    RandomSource& random = options.replay.isEmpty() ? static_cast<RandomSource&>(clock) : replayed;
    std::unique_ptr<SessionRecorder> recorder;
    if (recordFile.is_open())
        recorder = std::make_unique<SessionRecorder>(
            recordFile, view, random,
            std::vector<std::string>{"A game of Brimvale, recorded as it was played. To replay it to the same board:",
                                     "  brimvale-script THIS-FILE      (or in the window: brimvale --replay THIS-FILE)"});
    // The records follow play between the recording and the game, so that a
    // recording holds every event the records' menus deliver.
    std::unique_ptr<RecordsDesk> records;
    if (!options.noRecords)
        records = std::make_unique<RecordsDesk>(view, FolderStorage::defaultFolder(),
                                                [] { return QDateTime::currentSecsSinceEpoch(); });
    View& untracked = recorder ? recorder->view() : static_cast<View&>(view);
    RandomSource& untrackedRandom = recorder ? recorder->random() : random;
    PlayTracker* tracker = records ? &records->track(untracked, untrackedRandom, BRIMVALE_VERSION) : nullptr;
    Game game(tracker ? tracker->view() : untracked, tracker ? tracker->random() : untrackedRandom);
    GameInput& tracked = tracker ? tracker->input(game) : game;
    GameInput& input = recorder ? recorder->input(tracked) : tracked;
    view.drive(input);
    // Every menu is built by now: each item takes the keys the player gave it.
    view.mainWindow().setKeyBindings(view.mainWindow().keyBindings());
    if (records) records->drive(input);
    // A slower world is help, as the records keep it.
    if (records)
        playerOptions.onSlowerWorld(
            [&records](bool slower) { records->helpLog().lastingHelp(HelpKind::SlowerSpeed, slower); });

    // Help -> Hint and the word that a level is lost; a win after a hint took help.
    HintControls hints(view, input, settings);
    if (records) hints.hintShown = [&records] { records->helpLog().helpUsed(HelpKind::Hint); };

    // For this game alone: the editor's zoom, and its file's name in messages.
    if (options.zoom > 0) view.mainWindow().setZoom(options.zoom);
    game.state().levelfileShown = options.shownAs.toStdString();
    std::unique_ptr<TestPlayLink> testPlay;
    if (options.testPlay) testPlay = std::make_unique<TestPlayLink>(view, input, game.state());

    std::unique_ptr<WindowReplay> replay;
    if (!options.replay.isEmpty()) {
        replay = std::make_unique<WindowReplay>(view, input, replayed, [&] { return view.start(input); });
        if (const QString problem = replay->load(options.replay); !problem.isEmpty()) {
            std::fprintf(stderr, "brimvale: %s\n", qPrintable(problem));
            return 2;
        }
    }
    // Started from inside the event loop, so that ending the game at once
    // (the file dialog cancelled) leaves the loop.
    QTimer::singleShot(0, &app, [&] {
        if (replay) replay->play();
        else if (records) records->startGame({options.file, options.level});
        else startGame(view, input, {options.file, options.level});
    });
    const int status = app.exec();
    if (recorder) recorder->finish();
    return status;
}
