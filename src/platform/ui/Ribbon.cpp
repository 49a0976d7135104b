/*
 * Builds a tabbed ribbon whose pages, groups and buttons are created by name on first use, and
 * runs its keyboard key tips. Every add call goes through group(), which goes through page(), so a
 * new title is made and appended while a known one is found again. The key tips are a small state
 * machine in m_tipLevel and m_tipTab. The application-wide event filter watches for a lone Alt in
 * m_altAlone and hands letters to keyTipKey, which moves between no letters, tab letters and
 * button letters. The letters are not stored: keyTipLetters recomputes them from the captions each
 * time they are needed.
 */
#include "platform/ui/Ribbon.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Side of each button's icon in pixels; it also places a button's key tip over the icon's lower
// right corner.
constexpr int kIconSize = 32;
// Every large button gets this fixed height, so one-line and two-line captions give buttons of
// equal height.
constexpr int kButtonHeight = 74;
constexpr int kButtonMinWidth = 58;

// Long captions are broken at the blank nearest the middle, as large ribbon
// buttons show them; short ones stay on one line.
QString twoLines(const QString& caption) {
    // Captions of 12 characters or fewer after trimming are returned unbroken.
    const QString text = caption.trimmed();
    if (text.size() <= 12)
        return text;
    int best = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != u' ')
            continue;
        // For "Contas a Receber" (16 characters, middle 8), the blanks at 6 and 8 lie 2 and 0
        // away, so the caption splits into "Contas a" and "Receber". On a tie the strict < keeps
        // the earlier blank.
        if (best < 0 || qAbs(i - text.size() / 2) < qAbs(best - text.size() / 2))
            best = i;
    }
    // A long caption with no blank stays on one line.
    if (best < 0)
        return text;
    return text.left(best).trimmed() + u'\n' + text.mid(best + 1).trimmed();
}

// The letters and digits of a caption, capitals without accents.
QString keyCharacters(const QString& caption) {
    QString plain;
    // Decomposition splits an accented letter into its base letter and a combining mark. The mark
    // is neither ASCII nor space or punctuation, so it is dropped, and "Relatórios" gives
    // "RELATORIOS". Spaces and punctuation become blanks that separate words; anything else is
    // dropped.
    for (const QChar c : caption.normalized(QString::NormalizationForm_D))
        if (c.unicode() < 128 && c.isLetterOrNumber())
            plain += c.toUpper();
        else if (c.isSpace() || c.isPunct())
            plain += u' ';
    return plain;
}

// The key a key event names: a letter or a digit, whatever the modifiers.
QChar keyOf(int key) {
    // The key codes of A–Z and 0–9 equal their ASCII characters, so QChar(key) is the capital
    // itself. Any other key gives a null character.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return QChar(key);
    return {};
}

// Shift, Control, Alt and the like, pressed on their way to another key.
bool isModifierKey(int key) {
    // Lets a modifier pressed on the way to another key leave the shown letters in place.
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_AltGr || key == Qt::Key_Meta || key == Qt::Key_CapsLock;
}

} // namespace

QList<QChar> keyTipLetters(const QStringList& captions) {
    // The fallback pool. When every candidate of a caption is already taken, key stays a null
    // character and is returned as such.
    static const QString anyKey = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789");
    QList<QChar> keys;
    QString taken;
    for (const QString& caption : captions) {
        const QString plain = keyCharacters(caption);
        QString candidates;
        for (const QString& word : plain.split(u' ', Qt::SkipEmptyParts))
            candidates += word.at(0);
        candidates += QString(plain).remove(u' ') + anyKey;
        QChar key;
        for (const QChar c : std::as_const(candidates))
            if (!taken.contains(c)) {
                key = c;
                break;
            }
        // Recording the key makes later captions skip it. For "Vendas" then "Vale", the second
        // cannot take V and gets A. An empty caption has only the pool to choose from, so it still
        // uses up a key.
        taken += key;
        keys << key;
    }
    return keys;
}

// One titled box of a page. The frame holds the caption and the buttons as Qt children. menus
// remembers each drop-down by its caption, so addMenu can return it again.
struct Ribbon::Group {
    QString title;
    QWidget* frame = nullptr;
    QHBoxLayout* buttons = nullptr;
    std::vector<std::pair<QString, QMenu*>> menus;
};

// One tab's content. page() appends to m_pageList, the stacked widget and the tab bar together, so
// a page's index is the same in all three. groupTitles, buttons and button rely on this.
struct Ribbon::Page {
    QString title;
    QWidget* widget = nullptr;
    QHBoxLayout* groups = nullptr;
    std::vector<std::unique_ptr<Group>> groupList;
};

Ribbon::Ribbon(QWidget* parent)
    : QWidget(parent), m_tabs(new QTabBar(this)), m_pages(new QStackedWidget(this)),
      m_accent(0x80, 0x39, 0x7B) {
    setObjectName(QStringLiteral("ribbon"));
    // Without this attribute a plain QWidget does not paint the background its style sheet gives
    // it.
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* tabRow = new QWidget(this);
    tabRow->setObjectName(QStringLiteral("ribbonTabRow"));
    tabRow->setAttribute(Qt::WA_StyledBackground);
    auto* tabLayout = new QHBoxLayout(tabRow);
    tabLayout->setContentsMargins(6, 4, 6, 0);
    tabLayout->setSpacing(0);
    m_tabs->setObjectName(QStringLiteral("ribbonTabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    // The tab bar never takes the focus, so clicking a tab leaves the keyboard focus in the
    // window's fields.
    m_tabs->setFocusPolicy(Qt::NoFocus);
    tabLayout->addWidget(m_tabs);
    // The stretch keeps the tabs packed to the left of the accent row.
    tabLayout->addStretch();

    m_pages->setObjectName(QStringLiteral("ribbonPages"));
    m_pages->setAttribute(Qt::WA_StyledBackground);
    layout->addWidget(tabRow);
    layout->addWidget(m_pages);

    // A tab index with no page behind it is not passed to the stack, but the signal is still
    // re-emitted.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index < m_pages->count())
            m_pages->setCurrentIndex(index);
        emit currentTabChanged(index);
    });
    applyStyle();
    // Keys reach the focused control of the window, or the window itself when
    // nothing in it has the focus (the main window): the ribbon watches them
    // all, and acts only on those of its own window.
    qApp->installEventFilter(this);
}

Ribbon::~Ribbon() = default;

// Tabs are found by title with a linear search, so two tabs can never share a title.
Ribbon::Page& Ribbon::page(const QString& tab) {
    for (auto& existing : m_pageList)
        if (existing->title == tab)
            return *existing;
    m_pageList.push_back(std::make_unique<Page>());
    Page* p = m_pageList.back().get();
    p->title = tab;
    p->widget = new QWidget(m_pages);
    p->widget->setObjectName(QStringLiteral("ribbonPage"));
    p->widget->setAttribute(Qt::WA_StyledBackground);
    p->groups = new QHBoxLayout(p->widget);
    p->groups->setContentsMargins(4, 3, 4, 2);
    p->groups->setSpacing(0);
    // This stretch must stay last. group() inserts each group and its line before it, which keeps
    // the groups packed left.
    p->groups->addStretch();
    m_pages->addWidget(p->widget);
    m_tabs->addTab(tab);
    return *p;
}

// Group titles are unique only within a tab. The same title on another tab makes a separate group.
Ribbon::Group& Ribbon::group(const QString& tab, const QString& title) {
    Page& p = page(tab);
    for (auto& g : p.groupList)
        if (g->title == title)
            return *g;
    auto g = std::make_unique<Group>();
    g->title = title;
    g->frame = new QFrame(p.widget);
    g->frame->setObjectName(QStringLiteral("ribbonGroup"));
    auto* column = new QVBoxLayout(g->frame);
    column->setContentsMargins(3, 1, 3, 1);
    column->setSpacing(0);
    // This layout gets no parent here; column->addLayout takes it over.
    g->buttons = new QHBoxLayout;
    g->buttons->setSpacing(1);
    column->addLayout(g->buttons);
    // The stretch pushes the group title to the bottom of the page, whatever the buttons' height.
    column->addStretch();
    auto* caption = new QLabel(title, g->frame);
    caption->setObjectName(QStringLiteral("ribbonGroupTitle"));
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    column->addWidget(caption);

    // Groups stand left to right, before the stretch that closes the row, each
    // followed by the thin line that parts it from the next.
    const int before = p.groups->count() - 1;
    // A fresh page holds only [stretch], count 1, so before is 0: the group goes to 0, its line to
    // 1 and the stretch to 2. The next group sees count 3 and before 2, and lands at 2 with its
    // line at 3.
    p.groups->insertWidget(before, g->frame);
    auto* line = new QFrame(p.widget);
    line->setObjectName(QStringLiteral("ribbonGroupLine"));
    line->setFrameShape(QFrame::VLine);
    line->setFixedWidth(1);
    p.groups->insertWidget(before + 1, line);
    // The returned reference points into the heap-held Group, so it stays valid when groupList
    // grows.
    p.groupList.push_back(std::move(g));
    return *p.groupList.back();
}

// Shared by addButton and addMenu. The shown text may carry a line break, so the caption as given
// goes into the accessible name, which button() and the key tips compare against.
QToolButton* Ribbon::newButton(const QString& caption, const QIcon& icon, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("ribbonButton"));
    b->setText(twoLines(caption));
    b->setAccessibleName(caption);
    b->setToolTip(caption.trimmed());
    b->setIcon(icon);
    b->setIconSize(QSize(kIconSize, kIconSize));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    // Clicking a ribbon button does not pull the focus from the window's fields; from the
    // keyboard, buttons are reached through key tips.
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedHeight(kButtonHeight);
    b->setMinimumWidth(kButtonMinWidth);
    return b;
}

QToolButton* Ribbon::addButton(const QString& tab, const QString& groupTitle,
                               const QString& caption, const QIcon& icon) {
    // Unlike addMenu, the same caption twice makes two buttons. button() then finds the first of
    // them.
    Group& g = group(tab, groupTitle);
    QToolButton* b = newButton(caption, icon, g.frame);
    g.buttons->addWidget(b);
    return b;
}

QMenu* Ribbon::addMenu(const QString& tab, const QString& groupTitle, const QString& caption,
                       const QIcon& icon) {
    Group& g = group(tab, groupTitle);
    // A known menu is returned before any button is made, so the icon of a repeated call is
    // ignored.
    for (auto& [name, menu] : g.menus)
        if (name == caption)
            return menu;
    QToolButton* b = newButton(caption, icon, g.frame);
    // The separate object name gives drop-down buttons the style sheet's menu indicator and :open
    // rules.
    b->setObjectName(QStringLiteral("ribbonMenuButton"));
    auto* menu = new QMenu(b);
    menu->setObjectName(QStringLiteral("ribbonMenu"));
    b->setMenu(menu);
    // A click anywhere on the button opens the menu; the button has no action of its own.
    b->setPopupMode(QToolButton::InstantPopup);
    g.buttons->addWidget(b);
    g.menus.emplace_back(caption, menu);
    return menu;
}

void Ribbon::addSeparator(const QString& tab, const QString& groupTitle) {
    Group& g = group(tab, groupTitle);
    auto* line = new QFrame(g.frame);
    line->setObjectName(QStringLiteral("ribbonSeparator"));
    line->setFrameShape(QFrame::VLine);
    line->setFixedWidth(1);
    // Three pixels on each side keep the line clear of its neighbouring buttons.
    g.buttons->addSpacing(3);
    g.buttons->addWidget(line);
    g.buttons->addSpacing(3);
}

int Ribbon::tabCount() const {
    return m_tabs->count();
}

QString Ribbon::tabTitle(int index) const {
    return m_tabs->tabText(index);
}

int Ribbon::currentTab() const {
    return m_tabs->currentIndex();
}

void Ribbon::setCurrentTab(int index) {
    m_tabs->setCurrentIndex(index);
}

bool Ribbon::isTabVisible(int index) const {
    return m_tabs->isTabVisible(index);
}

// The tab index is used directly as an index into m_pageList, which keeps step with the tab bar.
QStringList Ribbon::groupTitles(int tab) const {
    QStringList titles;
    if (tab < 0 || tab >= static_cast<int>(m_pageList.size()))
        return titles;
    for (const auto& g : m_pageList[tab]->groupList)
        titles << g->title;
    return titles;
}

QList<QToolButton*> Ribbon::buttons(int tab) const {
    QList<QToolButton*> list;
    if (tab < 0 || tab >= static_cast<int>(m_pageList.size()))
        return list;
    // Only tool buttons are collected. Separator lines and spacings in the same layout are
    // skipped: a spacing has no widget, so the cast yields null.
    for (const auto& g : m_pageList[tab]->groupList)
        for (int i = 0; i < g->buttons->count(); ++i)
            if (auto* b = qobject_cast<QToolButton*>(g->buttons->itemAt(i)->widget()))
                list << b;
    return list;
}

// Matching is on the accessible name, that is, the caption as passed to addButton or addMenu, not
// the broken text shown.
QToolButton* Ribbon::button(const QString& caption, const QString& tab) const {
    for (int i = 0; i < static_cast<int>(m_pageList.size()); ++i) {
        if (!tab.isEmpty() && m_pageList[i]->title != tab)
            continue;
        for (QToolButton* b : buttons(i))
            if (b->accessibleName() == caption)
                return b;
    }
    return nullptr;
}

void Ribbon::setAccentColor(const QColor& color) {
    m_accent = color;
    applyStyle();
}

// %1 is the accent colour and %2 a shade 25% lighter for a hovered unselected tab. The sheet is
// set on the ribbon, so it also reaches the key tip labels created later as its children.
void Ribbon::applyStyle() {
    const QString accent = m_accent.name();
    const QString accentHover = m_accent.lighter(125).name();
    setStyleSheet(QStringLiteral(R"(
        #ribbonTabRow { background: %1; }
        #ribbonTabs { background: transparent; font-size: 13px; }
        #ribbonTabs::tab {
            color: white; background: transparent; border: none;
            padding: 5px 14px 6px 14px; margin-right: 1px;
        }
        #ribbonTabs::tab:hover:!selected { background: %2; }
        #ribbonTabs::tab:selected { background: #f3f3f3; color: %1; }
        #ribbonPages { background: #f3f3f3; border-bottom: 1px solid #d5d5d5; }
        #ribbonPage { background: #f3f3f3; }
        #ribbonGroup { background: transparent; }
        #ribbonGroupTitle { color: #666666; font-size: 11px; padding: 1px 4px 2px 4px; }
        #ribbonGroupLine, #ribbonSeparator { color: #dadada; background: #dadada; border: none; margin: 4px 0 4px 0; }
        QToolButton#ribbonButton, QToolButton#ribbonMenuButton {
            color: #262626; font-size: 11px; border: 1px solid transparent;
            border-radius: 2px; padding: 2px 4px 2px 4px; background: transparent;
        }
        QToolButton#ribbonButton:hover, QToolButton#ribbonMenuButton:hover {
            background: #e2e2e2; border-color: #d0d0d0;
        }
        QToolButton#ribbonButton:pressed, QToolButton#ribbonMenuButton:pressed,
        QToolButton#ribbonMenuButton:open {
            background: #c8c8c8; border-color: #b8b8b8;
        }
        QToolButton#ribbonButton:disabled, QToolButton#ribbonMenuButton:disabled { color: #a0a0a0; }
        QToolButton#ribbonMenuButton::menu-indicator {
            subcontrol-origin: padding; subcontrol-position: bottom center; bottom: -1px;
        }
        QMenu#ribbonMenu { background: white; border: 1px solid #c6c6c6; padding: 2px; }
        QLabel#ribbonKeyTip {
            color: white; background: #3b3b3b; border: 1px solid #1e1e1e; border-radius: 2px;
            font-size: 11px; font-weight: bold; padding: 0px 3px 0px 3px;
        }
        QLabel#ribbonKeyTip:disabled { color: #b0b0b0; background: #6a6a6a; }
        QMenu#ribbonMenu::item { padding: 6px 24px 6px 12px; color: #262626; }
        QMenu#ribbonMenu::item:selected { background: #e2e2e2; }
        QMenu#ribbonMenu::item:disabled { color: #a0a0a0; }
    )")
                      .arg(accent, accentHover));
}

// ---------------------------------------------------------------- key tips

QList<QChar> Ribbon::tabKeys() const {
    // A hidden tab passes an empty title, so it still takes the first free letter of the pool.
    // That letter is then blanked, so it is neither shown nor matched.
    QStringList titles;
    for (int i = 0; i < m_tabs->count(); ++i)
        titles << (m_tabs->isTabVisible(i) ? m_tabs->tabText(i) : QString());
    QList<QChar> keys = keyTipLetters(titles);
    for (int i = 0; i < m_tabs->count(); ++i)
        if (!m_tabs->isTabVisible(i))
            keys[i] = QChar();
    return keys;
}

// An index out of range gives a null character.
QChar Ribbon::tabKey(int index) const {
    const QList<QChar> keys = tabKeys();
    return index >= 0 && index < keys.size() ? keys[index] : QChar();
}

QList<QChar> Ribbon::buttonKeys(int tab) const {
    QStringList captions;
    for (const QToolButton* b : buttons(tab))
        captions << b->accessibleName();
    return keyTipLetters(captions);
}

// Searches every tab for the button and recomputes that tab's letters. A button found on no tab
// gives a null character.
QChar Ribbon::buttonKey(const QToolButton* button) const {
    for (int tab = 0; tab < tabCount(); ++tab) {
        const qsizetype at = buttons(tab).indexOf(button);
        if (at >= 0)
            return buttonKeys(tab).at(at);
    }
    return {};
}

// Each tip is a label laid over the ribbon. Mouse events pass through it to the tab or button
// underneath, and raise() puts it above the page widgets created before it.
void Ribbon::addTip(QChar letter, const QPoint& bottomCentre, bool enabled) {
    auto* tip = new QLabel(QString(letter), this);
    tip->setObjectName(QStringLiteral("ribbonKeyTip"));
    tip->setAlignment(Qt::AlignCenter);
    tip->setAttribute(Qt::WA_TransparentForMouseEvents);
    tip->setEnabled(enabled);
    tip->adjustSize();
    // At least as wide as it is tall, so a single letter shows as a square. The label is then
    // moved so that the centre of its bottom edge sits on the given point.
    const QSize size(std::max(tip->width(), tip->height()), tip->height());
    tip->resize(size);
    tip->move(bottomCentre.x() - size.width() / 2, bottomCentre.y() - size.height());
    tip->raise();
    tip->show();
    m_tips << tip;
}

void Ribbon::hideKeyTips() {
    // Deleting the labels removes them at once, and the state goes back to no letters shown.
    qDeleteAll(m_tips);
    m_tips.clear();
    m_tipLevel = KeyTipLevel::None;
    m_tipTab = -1;
}

void Ribbon::showTabKeyTips() {
    hideKeyTips();
    const QList<QChar> keys = tabKeys();
    for (int i = 0; i < m_tabs->count(); ++i) {
        // A hidden tab has a null letter and gets no tip.
        if (keys[i].isNull())
            continue;
        // The tip's bottom edge sits 6 pixels below the tab, so it overlaps the top of the page.
        const QRect r = m_tabs->tabRect(i);
        addTip(keys[i], m_tabs->mapTo(this, QPoint(r.center().x(), r.bottom() + 6)),
               m_tabs->isTabEnabled(i));
    }
    m_tipLevel = KeyTipLevel::Tabs;
}

void Ribbon::showButtonKeyTips(int tab) {
    hideKeyTips();
    // With an index out of range, the call only hides the letters and leaves the level at None.
    if (tab < 0 || tab >= tabCount())
        return;
    // Making the tab current first puts its page, and with it the buttons the letters mark, on
    // screen.
    setCurrentTab(tab);
    // Over the lower right corner of the picture: the caption stays readable.
    const QList<QToolButton*> list = buttons(tab);
    const QList<QChar> keys = buttonKeys(tab);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QToolButton* b = list[i];
        // For a 58-pixel-wide button, the anchor is at x = 29 + 16 = 45 and y = 37 in the button's
        // coordinates.
        addTip(keys[i], b->mapTo(this, QPoint(b->width() / 2 + kIconSize / 2, kIconSize + 5)),
               b->isEnabled());
    }
    m_tipLevel = KeyTipLevel::Buttons;
    m_tipTab = tab;
}

// A key while the letters show, or Alt with a letter: true when the ribbon
// took it.
bool Ribbon::keyTipKey(int key, Qt::KeyboardModifiers modifiers) {
    // Esc only steps back when letters show. At None it falls through, finds no letter, and
    // returns false.
    if (key == Qt::Key_Escape && m_tipLevel != KeyTipLevel::None) {
        if (m_tipLevel == KeyTipLevel::Buttons)
            showTabKeyTips();
        else
            hideKeyTips();
        return true;
    }
    const QChar letter = keyOf(key);
    const bool alt = modifiers & Qt::AltModifier;
    // Any key other than a letter or digit, any key with Control or Meta, and a bare letter while
    // no letters show all hide the letters and leave the key to the window.
    if (letter.isNull() || (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) ||
        (m_tipLevel == KeyTipLevel::None && !alt)) {
        hideKeyTips();
        return false;
    }
    if (m_tipLevel == KeyTipLevel::Buttons) {
        // buttonKeys and buttons list the tab's buttons in the same order, so the letter's index
        // is also the button's index.
        const qsizetype at = buttonKeys(m_tipTab).indexOf(letter);
        if (at >= 0) {
            QToolButton* b = buttons(m_tipTab).at(at);
            // The letters go before the press, so whatever the button opens finds the ribbon
            // clear. A disabled button's letter is swallowed without any action.
            hideKeyTips();
            if (b->isEnabled()) {
                if (b->menu())
                    b->showMenu();
                else
                    b->click();
            }
            return true;
        }
        return true; // a letter of no button leaves the letters shown
    }
    // Reached at the Tabs level, or at None with Alt held. In the second case Alt with a tab's
    // letter jumps straight to that tab's button letters.
    const qsizetype tab = tabKeys().indexOf(letter);
    if (tab >= 0) {
        showButtonKeyTips(int(tab));
        return true;
    }
    if (m_tipLevel == KeyTipLevel::None)
        return false; // Alt with a letter of no tab: the window's own mnemonics
    // At the Tabs level a letter of no tab is swallowed, and the letters stay shown.
    return true;
}

bool Ribbon::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::MouseButtonPress && type != QEvent::WindowDeactivate &&
        type != QEvent::ShortcutOverride)
        return QWidget::eventFilter(watched, event);
    // Only the events of this ribbon's window, shown and not behind a modal;
    // the window system's copy of a key (to the window handle) is not counted.
    auto* widget = qobject_cast<QWidget*>(watched);
    // Drops events of other top-level windows and of objects that are not widgets, such as the
    // window handle. It also drops everything while the ribbon itself is hidden.
    if (!widget || widget->window() != window() || !isVisible())
        return QWidget::eventFilter(watched, event);
    // A click anywhere in the window, or the window losing activation, hides the letters and
    // cancels a pending lone Alt. The event itself goes on.
    if (type == QEvent::MouseButtonPress || type == QEvent::WindowDeactivate) {
        if (m_tipLevel != KeyTipLevel::None)
            hideKeyTips();
        m_altAlone = false;
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Every key is offered to the shortcuts before it is pressed; one that a
    // shortcut takes (Alt with a button's own letter, "&OK") never arrives as
    // a press, yet it means Alt was not pressed alone.
    // Likewise a key other than a letter, a digit or Esc hides the letters
    // shown, also when a shortcut of the window takes it (the counter's F4).
    if (type == QEvent::ShortcutOverride) {
        if (key->key() != Qt::Key_Alt)
            m_altAlone = false;
        if (m_tipLevel != KeyTipLevel::None && keyOf(key->key()).isNull() &&
            key->key() != Qt::Key_Escape && !isModifierKey(key->key()))
            hideKeyTips();
        // ShortcutOverride is never consumed here, so the window's shortcuts still receive it.
        return QWidget::eventFilter(watched, event);
    }
    // While a modal window other than this one is active, presses and releases are left alone, so
    // the key tips do not react.
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != window())
        return QWidget::eventFilter(watched, event);
    // A press of Alt arms m_altAlone; an auto-repeated press does not re-arm it. A release while
    // still armed toggles between tab letters and none. Any other key in between clears the flag,
    // either at its ShortcutOverride or at its press below.
    if (key->key() == Qt::Key_Alt) {
        if (type == QEvent::KeyPress && !key->isAutoRepeat())
            m_altAlone = true;
        else if (type == QEvent::KeyRelease && m_altAlone) {
            m_altAlone = false;
            if (m_tipLevel == KeyTipLevel::None)
                showTabKeyTips();
            else
                hideKeyTips();
        }
        return QWidget::eventFilter(watched, event);
    }
    // Releases of other keys are ignored, so key tips act on presses only.
    if (type == QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    m_altAlone = false;
    // A key the key tips used is consumed and never reaches the focused control.
    if (keyTipKey(key->key(), key->modifiers()))
        return true;
    return QWidget::eventFilter(watched, event);
}
