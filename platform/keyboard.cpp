/*
 * Gives captions their Alt letters and ties Enter and Escape to buttons or actions. Captions are
 * gathered as read and write pairs, one list for each scope, and letters are kept unique within a
 * list as far as the captions allow. The window's menu titles, buttons and buddied labels share
 * one list, while each menu has its own. Only widgets and menu items that exist at the time of the
 * call are covered, so build the window first.
 */
#include "platform/keyboard.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <functional>
#include <set>
#include <vector>

namespace corvane {

namespace {

// The letter after a single '&', in lower case, or 0.
QChar Mnemonic(const QString& text) {
    // Stops one short of the end, so a trailing '&' with no letter after it is not a mnemonic.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i; // "&&" is an ampersand
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// One caption of a scope, read and written.
struct Caption {
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

// Letters already marked are claimed first, so a later caption's own letter is never given to an
// earlier one. The rest are served in list order: after "Save" takes S, "Send" finds no free word
// start and becomes "S&end". A caption with no free letter stays unmarked.
void Assign(const std::vector<Caption>& captions) {
    std::set<QChar> used;
    for (const auto& c : captions)
        if (const QChar m = Mnemonic(c.get()); !m.isNull()) used.insert(m);
    for (const auto& c : captions) {
        const QString text = c.get();
        if (text.isEmpty() || !Mnemonic(text).isNull()) continue;
        // Word starts first, then any letter or digit.
        for (int pass = 0; pass < 2; ++pass) {
            bool done = false;
            for (qsizetype i = 0; i < text.size() && !done; ++i) {
                const QChar ch = text[i];
                const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
                if (!ch.isLetterOrNumber() || (pass == 0 && !wordStart)) continue;
                if (used.count(ch.toLower())) continue;
                used.insert(ch.toLower());
                QString marked = text;
                marked.replace(QLatin1Char('&'), QStringLiteral("&&"));
                marked.insert(i + text.left(i).count(QLatin1Char('&')), QLatin1Char('&'));
                c.set(marked);
                done = true;
            }
            if (done) break;
        }
    }
}

// A submenu is a separate scope: its items may reuse letters of the menu above, though its title
// competes with its siblings here.
void AssignMenu(QMenu* menu) {
    std::vector<Caption> items;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        items.push_back({[a] { return a->text(); }, [a](const QString& t) { a->setText(t); }});
        if (a->menu()) AssignMenu(a->menu());
    }
    Assign(items);
}

} // namespace

void AssignMnemonics(QWidget* window) {
    std::vector<Caption> captions;
    // menuBar() creates a bar when there is none, so menuWidget() is asked first.
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget()) {
        for (QAction* a : main->menuBar()->actions()) {
            captions.push_back(
                {[a] { return a->text(); }, [a](const QString& t) { a->setText(t); }});
            if (a->menu()) AssignMenu(a->menu());
        }
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty()) continue;
        captions.push_back({[b] { return b->text(); }, [b](const QString& t) { b->setText(t); }});
    }
    for (QLabel* l : window->findChildren<QLabel*>()) {
        // A label's mnemonic moves the focus to its buddy, so without one it would waste a letter;
        // in rich text '&' belongs to the markup.
        if (!l->buddy() || l->textFormat() == Qt::RichText) continue;
        captions.push_back({[l] { return l->text(); }, [l](const QString& t) { l->setText(t); }});
    }
    Assign(captions);
}

void EnterPresses(std::initializer_list<QLineEdit*> boxes, QAbstractButton* button) {
    for (QLineEdit* box : boxes)
        QObject::connect(box, &QLineEdit::returnPressed, button, [button] {
            // click() would also work on a hidden button, so its state is tested when the key is
            // pressed, not when connected.
            if (button->isVisible() && button->isEnabled()) button->click();
        });
}

void EscapePresses(QWidget* scope, QAbstractButton* button) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), scope);
    // Fires only while the focus is in the scope or a child of it. Two Escape shortcuts active for
    // the same focus are ambiguous to Qt, and neither emits activated.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, button, [button] {
        if (button->isVisible() && button->isEnabled()) button->click();
    });
}

void OnEscape(QWidget* scope, std::function<void()> action) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), scope);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, scope, std::move(action));
}

void EscapeCloses(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    // Goes through close(), so the window's close event can still refuse.
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

} // namespace corvane
