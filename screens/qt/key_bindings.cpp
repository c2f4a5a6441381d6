// SPDX-FileCopyrightText: 2026 The Brimvale developers
// SPDX-License-Identifier: MIT

#include "screens/qt/key_bindings.h"

#include <QCoreApplication>
#include <QSettings>

#include "screens/qt/key_actions.h"

namespace {

const QString kGroup = QStringLiteral("keys");

// The translators' context of this file's words.
struct KeyBindingsTexts {
    Q_DECLARE_TR_FUNCTIONS(KeyBindings)
};

// Why a key cannot be any action's: the windows keep it for themselves.
QString keptByTheWindows(const QKeySequence& key)
{
    // An empty sequence counts 0 and a chord such as "Ctrl+K, Ctrl+C" counts 2; refusing both here
    // also makes key[0] below valid.
    if (key.count() != 1) return KeyBindingsTexts::tr("Press a single key, with or without Ctrl, Shift or Alt.");
    const QKeyCombination pressed = key[0];
    switch (pressed.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_unknown: return KeyBindingsTexts::tr("Shift, Ctrl and Alt go with another key.");
    case Qt::Key_Escape: return KeyBindingsTexts::tr("Escape is kept for leaving full screen and closing boxes.");
    default: break;
    }
    // The keypad's mark is dropped first, so Alt with a keypad 4 is refused like Alt+4. The
    // comparison is with the whole set of modifiers: Ctrl+Alt+X passes, since Ctrl is there too.
    const Qt::KeyboardModifiers mods = pressed.keyboardModifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier || mods == (Qt::AltModifier | Qt::ShiftModifier))
        return KeyBindingsTexts::tr("Alt and a letter open the menus.");
    // An empty text means the key may be used; add and read both test for that.
    return QString();
}

// The extra keys a preset puts beside the arrows, none for Arrows. Their order must be that of
// kMoves, because usePreset pairs the two lists by index: for Hjkl, index 1 is L and "right".
QList<QKeySequence> presetKeys(MovePreset preset)
{
    // Left, right, up, down.
    switch (preset) {
    case MovePreset::Arrows: break;
    case MovePreset::Wasd: return {Qt::Key_A, Qt::Key_D, Qt::Key_W, Qt::Key_S};
    case MovePreset::Hjkl: return {Qt::Key_H, Qt::Key_L, Qt::Key_K, Qt::Key_J};
    case MovePreset::Keypad:
        // The keypad's mark keeps these apart from the digits of the main keys, which stay free
        // for other actions.
        return {Qt::KeypadModifier | Qt::Key_4, Qt::KeypadModifier | Qt::Key_6, Qt::KeypadModifier | Qt::Key_8,
                Qt::KeypadModifier | Qt::Key_2};
    }
    return {};
}

// These must be names in the key table: usePreset dereferences what keyActionNamed returns for
// them.
const char* const kMoves[] = {"left", "right", "up", "down"};

}  // namespace

QString presetText(MovePreset preset)
{
    switch (preset) {
    case MovePreset::Arrows: break;
    case MovePreset::Wasd: return KeyBindingsTexts::tr("W A S D and the arrows");
    case MovePreset::Hjkl: return KeyBindingsTexts::tr("H J K L and the arrows");
    case MovePreset::Keypad: return KeyBindingsTexts::tr("The keypad's 8 4 6 2 and the arrows");
    }
    return KeyBindingsTexts::tr("The arrows alone");
}

KeyBindings::KeyBindings()
{
    // Each action of the table gets an entry, even one without keys. The owner and write methods
    // rely on it, as their at() would throw for a missing name.
    for (const KeyAction& action : keyActions()) keys_[QString::fromLatin1(action.name)] = action.defaults;
}

QList<QKeySequence> KeyBindings::keys(const QString& action) const
{
    const auto found = keys_.find(action);
    return found == keys_.end() ? QList<QKeySequence>() : found->second;
}

const KeyAction* KeyBindings::owner(const QKeySequence& key) const
{
    // Compares whole sequences, modifiers included, so Ctrl+R is not found under R. With the
    // table's order deciding, the first match wins.
    for (const KeyAction& action : keyActions())
        if (keys_.at(QString::fromLatin1(action.name)).contains(key)) return &action;
    return nullptr;
}

QString KeyBindings::add(const QString& action, const QKeySequence& key)
{
    // Checked before anything is stored, since keys_[action] below would create an entry for an
    // unknown name.
    if (!keyActionNamed(action)) return KeyBindingsTexts::tr("There is no such action.");
    if (const QString kept = keptByTheWindows(key); !kept.isEmpty()) return kept;
    if (const KeyAction* other = owner(key)) {
        // Adding a key the action already has counts as done and leaves no duplicate in its list.
        if (QLatin1String(other->name) == action) return QString();
        return KeyBindingsTexts::tr("%1 is already the key for \u201c%2\u201d.")
            .arg(key.toString(QKeySequence::NativeText), other->shownText());
    }
    keys_[action].append(key);
    return QString();
}

void KeyBindings::remove(const QString& action, const QKeySequence& key)
{
    const auto found = keys_.find(action);
    // The action may end up with no keys at all; its entry stays, with an empty list.
    if (found != keys_.end()) found->second.removeAll(key);
}

QString KeyBindings::usePreset(MovePreset preset)
{
    // The work is done on a copy that replaces this object only after the last key is accepted. If
    // A is bound to "fire", Wasd fails on its first key and the player's bindings stay as they
    // were.
    KeyBindings changed = *this;
    const QList<QKeySequence> letters = presetKeys(preset);
    for (int move = 0; move < 4; ++move) {
        const QString name = QString::fromLatin1(kMoves[move]);
        // All four moves go back to their defaults before any letter is added, so going from Wasd
        // to Hjkl leaves no W, A, S or D behind.
        changed.keys_[name] = keyActionNamed(name)->defaults;
    }
    // The moves' own keys are set anew; any other action's key is refused.
    for (int move = 0; move < letters.size(); ++move)
        if (const QString problem = changed.add(QString::fromLatin1(kMoves[move]), letters[move]); !problem.isEmpty())
            return problem;
    *this = changed;
    return QString();
}

const KeyAction* KeyBindings::actionFor(QKeyCombination pressed) const
{
    // The exact press comes first, so that Ctrl+R is "reset" by default and does not fall through
    // to the R of "restart".
    if (const KeyAction* action = owner(QKeySequence(pressed))) return action;
    const Qt::KeyboardModifiers mods = pressed.keyboardModifiers();
    // Keypad Enter arrives with the keypad's mark, which the default Key_Enter lacks; this second
    // lookup finds it. A keypad 4 bound by the Keypad preset was already found above, mark and
    // all.
    if (mods & Qt::KeypadModifier)
        if (const KeyAction* action = owner(QKeySequence(QKeyCombination(mods & ~Qt::KeypadModifier, pressed.key()))))
            return action;
    const KeyAction* bare = owner(QKeySequence(pressed.key()));
    // By default Shift+Left still moves left, but Ctrl+M gives null: M is "sound", which is in the
    // View group.
    return bare && bare->group == ActionGroup::Play ? bare : nullptr;
}

KeyBindings KeyBindings::read(QSettings& settings)
{
    KeyBindings bindings;
    if (settings.status() != QSettings::NoError) return bindings;
    settings.beginGroup(kGroup);
    std::map<QString, QList<QKeySequence>> stored;
    for (const KeyAction& action : keyActions()) {
        const QString name = QString::fromLatin1(action.name);
        if (!settings.contains(name)) continue;
        QList<QKeySequence> keys;
        // Tells an entry that holds no text from one whose texts all proved unusable; the first
        // leaves the action without keys, the second leaves it its defaults.
        bool written = false;
        for (const QString& text : settings.value(name).toStringList()) {
            if (text.isEmpty()) continue;
            written = true;
            const QKeySequence key = QKeySequence::fromString(text, QKeySequence::PortableText);
            if (!key.isEmpty() && keptByTheWindows(key).isEmpty() && !keys.contains(key)) keys.append(key);
        }
        // An empty entry is an action left without keys; one that names no
        // key it can have is unreadable.
        if (written && keys.isEmpty()) continue;
        stored[name] = keys;
    }
    settings.endGroup();
    // The stored actions lose their defaults first; then each takes its
    // stored keys in the table's order.
    for (const auto& [name, keys] : stored) bindings.keys_[name].clear();
    // With "fire" stored as R and "restart" as Space, both are empty by now and each gets its key;
    // taken one at a time, "fire" would find R still held by "restart". If "restart" has no entry,
    // it keeps R and add refuses it to "fire"; the refusal text is ignored here.
    for (const KeyAction& action : keyActions()) {
        const QString name = QString::fromLatin1(action.name);
        const auto found = stored.find(name);
        if (found == stored.end()) continue;
        for (const QKeySequence& key : found->second) bindings.add(name, key);
    }
    return bindings;
}

void KeyBindings::write(QSettings& settings) const
{
    settings.beginGroup(kGroup);
    for (const KeyAction& action : keyActions()) {
        const QString name = QString::fromLatin1(action.name);
        const QList<QKeySequence>& keys = keys_.at(name);
        // The order of the keys counts in this comparison. An entry that matches the defaults is
        // removed, and read then takes the keys from the table.
        if (keys == action.defaults) {
            settings.remove(name);
            continue;
        }
        QStringList texts;
        for (const QKeySequence& key : keys) texts << key.toString(QKeySequence::PortableText);
        // An action left without keys still needs an entry, or read would give it its defaults
        // again.
        settings.setValue(name, texts.isEmpty() ? QVariant(QString()) : QVariant(texts));
    }
    settings.endGroup();
    settings.sync();
}
