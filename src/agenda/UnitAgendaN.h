#pragma once

#include "agenda/ReservaAgenda.h"

#include <QDialog>
#include <QStringList>

class EnterChain;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// ":: Agenda de Servicos ::": one day's bookings, one row per time slot and one
// column per professional. Selecting a cell shows its booking (or an empty one)
// in the panel under "Ver Agendamento", where it is booked, changed or deleted.
// The bookings live in the agenda database; several workstations book at once.
class TFormAgendaN : public QDialog {
    Q_OBJECT
public:
    explicit TFormAgendaN(QWidget* parent = nullptr);
    ~TFormAgendaN() override;

    QDateEdit* DataAgenda = nullptr;     // "Data da Agenda"
    QPushButton* BotaoData = nullptr;    // beside it: builds the grid again
    QComboBox* Intervalo = nullptr;      // "Intervalo da Agenda"
    QLineEdit* HoraAbertura = nullptr;   // "Das"
    QLineEdit* HoraFechamento = nullptr; // "as"
    QPushButton* BotaoConfigurar = nullptr;
    QTableWidget* StringGrid1 = nullptr;

    QGroupBox* PainelAgendamento = nullptr; // "Novo Agendamento" or "Ver Agendamento"
    QLabel* LabelHora = nullptr;            // the slot's time; "0": none selected
    QLabel* LabelCodigo = nullptr;          // the professional's code
    QLabel* LabelNome = nullptr;            // and name
    QLineEdit* Edit4 = nullptr;             // "Cliente"
    QPushButton* BotaoCliente = nullptr;
    QLineEdit* Edit5 = nullptr;           // "Fone"
    QLineEdit* Edit6 = nullptr;           // "Serviço"
    QLineEdit* Edit1 = nullptr;           // "Obs"
    QPushButton* BotaoConfirma = nullptr; // "&C-Confirma "
    QPushButton* BotaoExcluir = nullptr;  // "&Excluir"
    QPushButton* BotaoImprimir = nullptr; // "&Z-Imprimir Agenda"
    QPushButton* BotaoFechar = nullptr;

    // The professionals of the grid as it stands: column k (from 1) is entry k-1.
    const QStringList& codigos() const { return m_codigos; }

public slots:
    void FormShow();
    // Builds the grid of the chosen day: header, slots, bookings. The selected
    // slot is cleared, so nothing typed for one day is written into another.
    void montaGrade();
    // Puts the day's bookings into the grid.
    void preencheGrade();
    void selecionaCelula(int linha, int coluna);
    // The booking's fields take input only while a slot is selected; run
    // whenever the selected slot changes.
    void Timer1Timer();
    void BotaoClienteClick();
    void ConfirmaClick();
    void ExcluirClick();
    void ConfigurarClick();
    void ImprimirClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void montaTela();
    // Today's date and its grid; a database error goes to the caller.
    void montaGradeDeHoje();
    void limpaPainel();
    void mostraAgendamento();
    HorarioAgenda horarioSelecionado() const;
    QString dataTexto() const;

    QStringList m_codigos;
    QStringList m_nomes;
    qint64 m_idMostrado = 0; // the booking the panel shows (0: a free slot)
    EnterChain* m_enter = nullptr;
};
