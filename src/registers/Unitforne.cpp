/*
 * Sets up the supplier register by describing it to the Cadastro base: title, table TabForne, the
 * message for a code not found, and editing and searching turned on. It also binds the fields to
 * their columns, then builds and opens the register. Its search is the supplier picker
 * TFormBuscaFor, run modally over this window.
 */
#include "registers/Unitforne.h"

#include "data/UnitTabela.h"
#include "dialogs/UnitBuscaFor.h"
#include "platform/ui/ModalRunner.h"

TFormForne::TFormForne(QWidget* parent) : Cadastro(parent) {
    DefinicaoCadastro d;
    d.titulo = QStringLiteral(".:  Cadastro de Fornecedor  :.");
    d.faixa = QStringLiteral("Cadastro de Fornecedor");
    d.tabela = &Tabela->TabForne;
    d.naoCadastrado = QStringLiteral("Fornecedor Nao Cadastrado");
    d.codigoInvalido = CodigoInvalido::VoltaAZero;
    d.alterar = true;
    d.localizar = true;
    // Nine fields are bound with ligado; OPERADOR, the last one, is given with exibido instead.
    d.campos = {
        ligado(QStringLiteral("Fornecedor"), QStringLiteral("NOME")),
        ligado(QStringLiteral("Endereço"), QStringLiteral("ENDERECO")),
        ligado(QStringLiteral("Cidade"), QStringLiteral("CIDADE"), 22),
        ligado(QStringLiteral("Estado"), QStringLiteral("ESTADO"), 4, NaMesmaLinha),
        ligado(QStringLiteral("CEP"), QStringLiteral("CEP"), 10, NaMesmaLinha),
        ligado(QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ"), 20),
        ligado(QStringLiteral("I Estadual/Identidade"), QStringLiteral("ESTADUAL"), 18,
               NaMesmaLinha),
        ligado(QStringLiteral("Telefone"), QStringLiteral("FONE"), 18),
        ligado(QStringLiteral("Fax"), QStringLiteral("FAX"), 18, NaMesmaLinha),
        exibido(QStringLiteral("Ultima Alteração feita por"), QStringLiteral("OPERADOR"), 22),
    };
    montaCadastro(d);
    resize(640, 470);
    abreCadastro();
}

TFormForne::~TFormForne() = default;

void TFormForne::abreLocalizador() {
    TFormBuscaFor busca(this);
    exibeModal(busca);
}
