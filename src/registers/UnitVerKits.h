#pragma once

#include <QDialog>

class DbGrid;
class QPushButton;

// ".: Ver Kits / Composições:.": the compositions in a read-only grid over the
// shared TabKitMaster; the row left current is the composition the opener
// shows next. A double-click, any character typed in the grid or "Retorna"
// closes it.
class TFormVerKits : public QDialog {
    Q_OBJECT
public:
    explicit TFormVerKits(QWidget* parent = nullptr);
    ~TFormVerKits() override;

    DbGrid* Grade = nullptr;
    QPushButton* BotaoRetorna = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
};
