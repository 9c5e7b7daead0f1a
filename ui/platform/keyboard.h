#pragma once

// Using a window without the mouse: mnemonics for every caption, Enter in a box pressing its
// panel's button, Escape pressing a Cancel or closing.

#include <QChar>
#include <QString>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace corvane {

// The letter after a single '&' of a caption, in lower case, or none.
QChar Mnemonic(const QString& text);

// Gives every button, check box, option button, labelled box and menu-bar entry of the window
// a mnemonic of its own (Alt and the letter): the first letter of its caption that no other
// control of the window has yet. Each menu's items get their own the same way. Captions that
// have one keep it. Run again after captions change. Enter also presses a button that has the
// focus.
void AssignMnemonics(QWidget* window);

// Enter in any of the boxes presses the button.
void EnterPresses(std::initializer_list<QLineEdit*> boxes, QAbstractButton* button);

// Escape anywhere in `scope` (a panel or a window) presses the button.
void EscapePresses(QWidget* scope, QAbstractButton* button);

// Escape anywhere in `scope` does what is given (hides a panel without a Cancel).
void OnEscape(QWidget* scope, std::function<void()> action);

// Escape anywhere in the window closes it.
void EscapeCloses(QWidget* window);

// A window whose boxes hold no value of the job's until its OK (a map dialog): in its boxes,
// Ctrl+Z and Ctrl+Shift+Z are the box's own, as in a modal dialog, not the job's Undo and Redo.
void KeepUndoInBoxes(QWidget* window);
bool KeepsUndoInBoxes(const QWidget* window);

} // namespace corvane
