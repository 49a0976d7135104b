#pragma once

#include "registers/Cadastro.h"

class DbMemo;
class PictureView;
class QPushButton;
class QToolButton;

// "Cadastro de Clientes": the client register, one client at a time, with
// the client's photo (a JPEG file per client code, see FotoCliente.h) and the
// free notes that start as a preferences template. Opened from the ribbon
// without a guard; modal, closed with "Retornar" or by leaving the code edit
// with a text that is no code.
class TFormCliente : public Cadastro {
    Q_OBJECT
public:
    explicit TFormCliente(QWidget* parent = nullptr);
    ~TFormCliente() override;

    DbMemo* MemoHistorico = nullptr;  // "| Historico do Cliente |"
    PictureView* Foto = nullptr;      // the photo of the code in the code edit
    QPushButton* BotaoFoto = nullptr; // "Colocar/Alterar Foto"
    QToolButton* BotaoMostraFoto = nullptr;

    // The notes a new client starts with.
    static QString modeloPreferencias();

public slots:
    void BotaoFotoClick();
    void BotaoMostraFotoClick();
    // Leaving the birthday day and month.
    void EditDiaExit();
    void EditMesExit();

protected:
    void registroMostrado() override;
    void registroCriado() override;
    void registroExcluido(qint64 codigo) override;
    void antesDeGravar() override;
    void abreLocalizador() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaTela();
    void mostraFoto();
    void corrigeAniversario(QLineEdit* edit, int maximo, const QString& aviso);
};
