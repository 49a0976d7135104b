#pragma once

#include "registers/Cadastro.h"

class DbEdit;
class DbMemo;
class PictureView;
class QPushButton;

// ".: Cadastro de atendentes/profissionais :.": the salon's professionals, each
// with the materials and rented space charged to them ("Total Materiais", which
// the commission report deducts) and a picture taken by TFormCaptura. Opened
// from the ribbon after the master prompt; on closing it leaves the current
// professional's code in CodigoEscolhido.
class TFormVendedor : public Cadastro {
    Q_OBJECT
public:
    explicit TFormVendedor(QWidget* parent = nullptr);
    ~TFormVendedor() override;

    DbMemo* MemoMateriais = nullptr; // MATERIAIS
    DbEdit* EditAluguel = nullptr;   // "Total Materiais"
    // The picture of the code in the code edit; hidden while it has none.
    PictureView* Foto = nullptr;
    QPushButton* BotaoFoto = nullptr; // "Colocar/Alterar Foto"

public slots:
    // Stores the current row; "   Arquivo Atualizado...     " only when it was stored.
    void ConfirmarClick();
    void BotaoFotoClick();

public:
    void done(int resultado) override;

protected:
    void registroMostrado() override;
    void registroExcluido(qint64 codigo) override;
    void abreLocalizador() override;

private:
    void montaTela();
    void mostraFoto();
};
