/*
 * Gives captions their Alt letters and ties Enter and Escape to buttons. AssignMnemonics gathers a
 * window's captions as getter and setter pairs; Assign matches those without a mnemonic to free
 * letters and writes the marked text back. A menu is a scope of its own, so its letters may repeat
 * those of the menu bar. The Enter and Escape helpers only connect signals, and the undo choice is
 * a property on the window that one function sets and another reads.
 */
#include "ui/platform/keyboard.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace corvane {

QChar Mnemonic(const QString& text) {
    // The bound keeps text[i + 1] in range, so a '&' at the very end marks nothing. "R&&D &Plan"
    // gives 'p'.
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

namespace {

// One caption of a scope, read and written.
struct Caption {
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

// The letters and digits a caption could take, word starts first.
std::vector<std::pair<QChar, qsizetype>> Candidates(const QString& text) {
    std::vector<std::pair<QChar, qsizetype>> out;
    // Pass 0 takes word starts, pass 1 the other letters, and a repeated letter keeps its first
    // position: "Add Load" gives a, l, d, o.
    for (int pass = 0; pass < 2; ++pass)
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text[i];
            const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
            if (!ch.isLetterOrNumber() || (pass == 0) != wordStart) continue;
            bool seen = false;
            for (const auto& c : out)
                seen = seen || c.first == ch.toLower();
            if (!seen) out.push_back({ch.toLower(), i});
        }
    return out;
}

// Captions without a mnemonic are matched to letters no other caption has, as many as can be:
// each takes the first free letter it has (word starts first), and where none is free an earlier
// caption moves to another of its letters to make room (an augmenting path).
void Assign(const std::vector<Caption>& captions) {
    std::set<QChar> fixed;
    std::vector<size_t> open;
    std::vector<std::vector<std::pair<QChar, qsizetype>>> candidates(captions.size());
    for (size_t k = 0; k < captions.size(); ++k) {
        const QString text = captions[k].get();
        if (const QChar m = Mnemonic(text); !m.isNull())
            fixed.insert(m);
        else if (!text.isEmpty())
            open.push_back(k);
    }
    // A second loop, because a letter to avoid may be fixed by a caption further down the list.
    for (size_t k : open) {
        for (const auto& c : Candidates(captions[k].get()))
            if (!fixed.count(c.first)) candidates[k].push_back(c);
    }
    std::map<QChar, size_t> owner; // letter -> caption
    // `seen` holds the letters already tried in this search, which ends the recursion. With "AB"
    // placed first on a, "A" finds a taken, asks "AB" to move, "AB" takes b, and "A" gets a.
    std::function<bool(size_t, std::set<QChar>&)> place = [&](size_t k, std::set<QChar>& seen) {
        // A free letter first, in the caption's own order; only then another caption moves.
        for (const auto& c : candidates[k])
            if (!owner.count(c.first)) {
                owner[c.first] = k;
                return true;
            }
        for (const auto& c : candidates[k]) {
            if (seen.count(c.first)) continue;
            seen.insert(c.first);
            const auto it = owner.find(c.first);
            if (it == owner.end() || place(it->second, seen)) {
                owner[c.first] = k;
                return true;
            }
        }
        return false;
    };
    for (size_t k : open) {
        std::set<QChar> seen;
        // A caption that can get no letter has no entry in `owner`, so its text stays as it is.
        place(k, seen);
    }
    // The texts are written only now, since an owner can still change letters until the last
    // caption is placed.
    for (const auto& [letter, k] : owner) {
        const QString text = captions[k].get();
        qsizetype at = 0;
        for (const auto& c : candidates[k])
            if (c.first == letter) at = c.second;
        QString marked = text;
        marked.replace(QLatin1Char('&'), QStringLiteral("&&"));
        marked.insert(at + text.left(at).count(QLatin1Char('&')), QLatin1Char('&'));
        captions[k].set(marked);
    }
}

void AssignMenu(QMenu* menu) {
    std::vector<Caption> items;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        items.push_back({[a] { return a->text(); }, [a](const QString& t) { a->setText(t); }});
        // A submenu is matched separately, so its letters don't use up those of this menu.
        if (a->menu()) AssignMenu(a->menu());
    }
    Assign(items);
}

} // namespace

void AssignMnemonics(QWidget* window) {
    std::vector<Caption> captions;
    // menuBar() would create an empty menu bar in a window that has none, so menuWidget() is asked
    // first.
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget()) {
        for (QAction* a : main->menuBar()->actions()) {
            captions.push_back(
                {[a] { return a->text(); }, [a](const QString& t) { a->setText(t); }});
            if (a->menu()) AssignMenu(a->menu());
        }
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        // Enter presses a button that has the focus, as Space does, in windows as in dialogs.
        if (auto* push = qobject_cast<QPushButton*>(b)) push->setAutoDefault(true);
        if (b->text().isEmpty()) continue;
        captions.push_back({[b] { return b->text(); }, [b](const QString& t) { b->setText(t); }});
    }
    for (QLabel* l : window->findChildren<QLabel*>()) {
        // Without a buddy, Alt and the letter would have no control to reach; in rich text the
        // inserted '&' could land inside a tag.
        if (!l->buddy() || l->textFormat() == Qt::RichText) continue;
        captions.push_back({[l] { return l->text(); }, [l](const QString& t) { l->setText(t); }});
    }
    Assign(captions);
}

void EnterPresses(std::initializer_list<QLineEdit*> boxes, QAbstractButton* button) {
    for (QLineEdit* box : boxes)
        QObject::connect(box, &QLineEdit::returnPressed, button, [button] {
            // click() would also act on a hidden button, so Enter does nothing while the button's
            // panel is hidden.
            if (button->isVisible() && button->isEnabled()) button->click();
        });
}

void EscapePresses(QWidget* scope, QAbstractButton* button) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), scope);
    // Works while the focus is in `scope` or a child of it, so separate panels of one window can
    // each have their own Escape.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, button, [button] {
        if (button->isVisible() && button->isEnabled()) button->click();
    });
}

void OnEscape(QWidget* scope, std::function<void()> action) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), scope);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    // With `scope` as the receiver, the connection ends when it is destroyed, and the action can't
    // run after that.
    QObject::connect(escape, &QShortcut::activated, scope, std::move(action));
}

void EscapeCloses(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    // close() goes through the window's closeEvent, which can still refuse.
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

namespace {

const char* const UndoInBoxes = "corvaneUndoInBoxes";

} // namespace

void KeepUndoInBoxes(QWidget* window) {
    window->setProperty(UndoInBoxes, true);
}

bool KeepsUndoInBoxes(const QWidget* window) {
    // A null window, or one that was never marked, gives false.
    return window && window->property(UndoInBoxes).toBool();
}

} // namespace corvane
