#pragma once

#include <QDialog>
#include <QString>

class QCalendarWidget;
class QLabel;
class QPushButton;
class QToolButton;

// "Calendario Duromek": a month calendar to look dates up, opened by F3. It
// starts on today's month and hands nothing back.
class TFormCalender : public QDialog {
    Q_OBJECT
public:
    explicit TFormCalender(QWidget* parent = nullptr);

    // The month shown, as its title reads ("Março, 2024").
    QString tituloDoMes() const;

    QLabel* TituloMes = nullptr;
    QToolButton* BotaoMesAnterior = nullptr;
    QToolButton* BotaoProximoMes = nullptr;
    QCalendarWidget* Calendario = nullptr;
    QPushButton* BotaoOk = nullptr;

public slots:
    void BotaoMesAnteriorClick();
    void BotaoProximoMesClick();
    void BotaoOkClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void montaTela();
    void atualizaTitulo();
};

// F3's calendar, one at a time: while one is open (CalendarioAberto "S") another
// F3 does nothing. Used by every window whose F3 opens the calendar.
void abreCalendario();
