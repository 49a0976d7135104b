#pragma once

#include "dialogs/Guardas.h"

#include <QMainWindow>
#include <QPixmap>
#include <QString>

#include <functional>

class KeyboardStatePanel;
class QKeyEvent;
class QLabel;
class QToolButton;
class Ribbon;

// The main window: the ribbon from which every function of the system opens,
// the salon's picture in the middle, and the status bar with the keyboard state,
// the salon and the operator. Its creation brings the main database up to date,
// reads the settings files and logs the operator in; closing it ends the program
// after the backup reminder.
class TFormPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs FormCreate (which shows the login).
    explicit TFormPrincipal(QWidget* parent = nullptr);
    ~TFormPrincipal() override;

    // A button of the ribbon: where it stands, what it opens and the guard it
    // opens behind.
    struct BotaoFaixa {
        const char* aba;
        const char* grupo;
        const char* menu; // the drop-down it belongs to; "" for a large button
        const char* legenda;
        const char* janela; // the window class it opens; "" when `acao` does the work
        Guarda guarda;
        int bit;
        void (TFormPrincipal::*acao)(); // runs after the guard in place of the plain opening
        bool separadorAntes;
    };
    static const QList<BotaoFaixa>& botoesDaFaixa();

    // The ribbon opens a window by its class name. A window that is not part of
    // the program yet has no opener and its buttons stay disabled; defineAbertura
    // gives it one (an empty function takes it away again).
    static void defineAbertura(const QString& janela, std::function<void()> abre);
    static bool temAbertura(const QString& janela);

    Ribbon* faixa() const { return m_faixa; }
    // The ribbon's button with this caption (on the given tab when it is named).
    QToolButton* botao(const QString& legenda, const QString& aba = {}) const;
    QString textoDaBarraDeStatus() const;
    const QPixmap& imagemCentral() const { return m_imagem; }

public slots:
    void FormCreate();
    void FormShow();
    void HandleAppMessage(const QKeyEvent& tecla);

    // The ribbon's buttons that do more than open a window.
    void ControleDespesasClick();
    void AlteraImagemClick();
    void BackupRestoreClick();
    void SairClick();

    // A second login bound to no control: refused unless the new operator is a master.
    void NovoLoginClick();
    // The printer setup (no guard) and the network window (master prompt), bound
    // to no control either.
    void ConfiguraImpressoraClick();
    void RedeClick();
    // The simple product labels (no guard), bound to no control.
    void EtiquetasSimplesClick();
    // The commission report and the couvert register, bound to no control,
    // behind the master prompt.
    void ComissaoClick();
    void CouverClick();
    // The client cheques, bound to no control, without a guard.
    void ContCheClick();
    // The receivable listings by due date and per client, the result per period,
    // the settlement codes and the client movement dialog, after a master prompt;
    // bound to no control either.
    void RelPeriodoClick();
    void RelPorCliClick();
    void ApuraClick();
    void TipBaixaClick();
    void FicMovRecClick();

    // The price update, bound to no control either, without a guard.
    void AtualizaPrecosClick();
    // The minimum-stock listing, bound to no control either, behind the master prompt.
    void EstoqueMinimoClick();

    // Opens the window through its opener and gives F2 and F3 back to the main
    // window afterwards (the counter and the payables register take them over
    // while they are open).
    void abreJanela(const QString& janela);

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void montaTela();
    void montaFaixa();
    void clicaBotao(const BotaoFaixa& botao);
    void mostraImagem(const QPixmap& imagem);
    void instalaTeclas();
    // The handlers bound to no control: a master prompt, then the window.
    void abreAposMaster(const QString& janela);

    Ribbon* m_faixa = nullptr;
    KeyboardStatePanel* m_teclado = nullptr;
    QLabel* m_status = nullptr;
    QPixmap m_imagem;
    bool m_mostrada = false;
};
