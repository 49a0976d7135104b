#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QHBoxLayout;

// A ribbon in the flat office style: a row of tabs on the accent colour, and under
// it the page of the current tab, a light band of titled groups that hold large
// buttons (picture over a caption of one or two lines) and drop-down menus.
//
// Tabs and groups are created on first mention, in the order they are named, so
// a caller can build the whole ribbon from one table of rows.
//
// Key tips, as office ribbons have them: Alt pressed and released alone shows a
// letter over each tab; the letter of a tab (typed alone or with Alt held) makes
// it current and shows a letter over each of its buttons; a button's letter
// presses it (a drop-down button opens its menu, walked with the arrows and
// Enter). Esc steps back a level; any other key, a click or leaving the window
// hides the letters, and that key goes on as usual (the application's key hook
// still sees F2, F3). The letters come from the captions, one per tab among the
// tabs and one per button among the buttons of its tab.
class Ribbon : public QWidget {
    Q_OBJECT
public:
    explicit Ribbon(QWidget* parent = nullptr);
    ~Ribbon() override;

    // Colour of the tab row and of the current tab's caption.
    void setAccentColor(const QColor& color);
    QColor accentColor() const { return m_accent; }

    // A large button at the end of the group (the tab and the group are created
    // when missing). The button's text is the caption, broken over two lines when
    // long; the caption as given stays in the button's accessible name.
    QToolButton* addButton(const QString& tab, const QString& group, const QString& caption,
                           const QIcon& icon);

    // A large drop-down button; items are added to the returned menu. A second
    // call with the same caption in the same group returns the same menu.
    QMenu* addMenu(const QString& tab, const QString& group, const QString& caption,
                   const QIcon& icon);

    // A thin vertical line after the last button of the group.
    void addSeparator(const QString& tab, const QString& group);

    int tabCount() const;
    QString tabTitle(int index) const;
    int currentTab() const;
    void setCurrentTab(int index);
    bool isTabVisible(int index) const;

    // Titles of the groups of a tab, left to right (an untitled group is "").
    QStringList groupTitles(int tab) const;

    // The button with this caption (of the given tab, or of any tab when empty).
    QToolButton* button(const QString& caption, const QString& tab = {}) const;
    // The buttons of a tab in order, drop-down buttons included.
    QList<QToolButton*> buttons(int tab) const;

    // --- key tips
    enum class KeyTipLevel { None, Tabs, Buttons };
    KeyTipLevel keyTipLevel() const { return m_tipLevel; }
    // The letter of a tab, or of a button of the current tab's level; a null
    // character for a hidden tab or a button of no tab.
    QChar tabKey(int index) const;
    QChar buttonKey(const QToolButton* button) const;
    // The letters shown now, each over its tab or button.
    QList<QLabel*> keyTips() const { return m_tips; }
    void showTabKeyTips();
    void showButtonKeyTips(int tab);
    void hideKeyTips();

signals:
    void currentTabChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Group;
    struct Page;

    Page& page(const QString& tab);
    Group& group(const QString& tab, const QString& title);
    QToolButton* newButton(const QString& caption, const QIcon& icon, QWidget* parent);
    void applyStyle();
    bool keyTipKey(int key, Qt::KeyboardModifiers modifiers);
    void addTip(QChar letter, const QPoint& bottomCentre, bool enabled);
    QList<QChar> tabKeys() const;
    // The letters of a tab's buttons, in their order.
    QList<QChar> buttonKeys(int tab) const;

    QTabBar* m_tabs;
    QStackedWidget* m_pages;
    QColor m_accent;
    std::vector<std::unique_ptr<Page>> m_pageList;
    KeyTipLevel m_tipLevel = KeyTipLevel::None;
    int m_tipTab = -1;
    QList<QLabel*> m_tips;
    bool m_altAlone = false;
};

// One key per caption, in order, none twice: the first letter or digit of a
// word not taken yet, else any other of the caption, else the first free letter
// or digit. Accents are dropped ("Relatórios" gives R, E, L, A, T, O, …);
// keys are capitals.
QList<QChar> keyTipLetters(const QStringList& captions);
