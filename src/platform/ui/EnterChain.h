#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <initializer_list>

class QAbstractButton;
class QWidget;

// Enter moves on: Enter (Return or the keypad's Enter) in one control moves the
// focus to the next one of the form, or clicks a button. The key is consumed.
//
//   EnterChain enter(this);
//   enter.chain({editNome, editEndereco, editCidade, botaoConfirma});
//   enter.linkClick(editRetorno, botaoOk);
class EnterChain : public QObject {
    Q_OBJECT
public:
    explicit EnterChain(QObject* parent = nullptr);

    // Enter in each control moves the focus to the one after it.
    void chain(std::initializer_list<QWidget*> controls);
    void link(QWidget* from, QWidget* to);
    // Enter in `from` clicks the button.
    void linkClick(QWidget* from, QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Target {
        QPointer<QWidget> widget;
        bool click = false;
    };
    QHash<QObject*, Target> m_next;
};
