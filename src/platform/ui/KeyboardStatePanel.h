#pragma once

#include <QFrame>

class QLabel;

// A status-bar panel titled "Teclado" with the state of the keyboard's lock keys:
// CAPS, NUM and SCRL lit while on, and INS or OVR for the insert mode that the
// Insert key toggles. The state is taken from the key presses the program sees
// (on X11 the presses carry the lock state, so CAPS and NUM are right from the
// first key; elsewhere they follow the presses of the lock keys).
class KeyboardStatePanel : public QFrame {
    Q_OBJECT
public:
    explicit KeyboardStatePanel(QWidget* parent = nullptr);

    bool capsLock() const { return m_caps; }
    bool numLock() const { return m_num; }
    bool scrollLock() const { return m_scroll; }
    bool overwrite() const { return m_overwrite; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    QLabel* m_capsLabel;
    QLabel* m_numLabel;
    QLabel* m_scrollLabel;
    QLabel* m_insertLabel;
    bool m_caps = false;
    bool m_num = false;
    bool m_scroll = false;
    bool m_overwrite = false;
};
