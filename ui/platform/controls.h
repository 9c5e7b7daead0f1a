#pragma once

// Small makers for the controls every window builds the same way.

#include <QString>

#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace corvane {

// A 3-D command button: named, never the default button, at least 100 by 30 pixels.
QPushButton* CommandButton(const char* name, const QString& caption, QWidget* parent);

// The label of a box: it names the box for screen readers and, with its mnemonic, moves the
// focus into it.
QLabel* BoxLabel(const QString& text, QWidget* box, QWidget* parent);

// The prompt above a selection list, in bold.
QLabel* PromptLabel(const char* name, QWidget* parent);

// The grid of a load window's client area, with the margins and spacing all of them share.
QGridLayout* LoadWindowGrid(QWidget* central);

// Gives a list room for `rows` rows and for the widest of `lines` without a horizontal scroll bar.
void SizeListForLines(QListWidget* list, const std::vector<std::string>& lines, int rows);

// A tooltip that shows `text` as written: a tooltip that looks like markup is read as markup, so
// a text that may come from a job (a header) is escaped into one that is.
QString PlainToolTip(const QString& text);

} // namespace corvane
