#include "main/UnitManSen.h"

#include "core/Rotinas.h"
#include "core/uMensagem.h"
#include "data/UnitLogon.h"
#include "data/UnitTabela.h"
#include "main/FaixaDeTitulo.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/EnterChain.h"
#include "platform/ui/ErrorBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kMantenhaMasterAlteracao =
    QStringLiteral("|   É obrigatório manter ao menos um usuário do tipo S (MASTER):   |\r\n"
                   "|   a alteração não foi gravada   |");
const QString kMantenhaMasterExclusao =
    QStringLiteral("|   É obrigatório manter ao menos um usuário do tipo S (MASTER):   |\r\n"
                   "|   este usuário não pode ser excluído   |");

const int kBits[6] = {1, 2, 4, 8, 16, 32};

struct Masters {
    int total = 0;  // users of type "S" in the database
    int outros = 0; // the same, but for the user with this ID
};

// Counted in the database, not in the rows on screen, so that a user changed
// at another workstation counts as it stands.
Masters mastersNoBanco(const QVariant& id) {
    Query consulta(LOGON->Logon);
    consulta.setSql(QStringLiteral("SELECT COUNT(*) AS TOTAL, "
                                   "SUM(CASE WHEN ID = :ID THEN 0 ELSE 1 END) AS OUTROS "
                                   "FROM DUROMEK WHERE MASTER = 'S'"));
    consulta.setParam(QStringLiteral("ID"), id.isNull() ? QVariant(-1) : id);
    consulta.open();
    return {int(consulta.fieldByName(QStringLiteral("TOTAL")).asInteger()),
            int(consulta.fieldByName(QStringLiteral("OUTROS")).asInteger())};
}

} // namespace

TFormManSen::TFormManSen(QWidget* parent) : QDialog(parent) {
    Table& senhas = Tabela->TabSenha;

    // The last master is kept whatever stores the row: "&Confirmar", or the
    // move to another user in the grid, which stores a pending change.
    m_antesDeGravar = senhas.beforePost;
    m_antesDeExcluir = senhas.beforeDelete;
    senhas.beforePost = [](Dataset& usuarios) {
        if (usuarios.fieldByName(QStringLiteral("MASTER")).asString() == QLatin1String("S"))
            return;
        if (mastersNoBanco(usuarios.fieldByName(QStringLiteral("ID")).value()).outros == 0)
            throw DatabaseError(kMantenhaMasterAlteracao);
    };
    senhas.beforeDelete = [](Dataset& usuarios) {
        const Masters masters = mastersNoBanco(usuarios.fieldByName(QStringLiteral("ID")).value());
        if (masters.total > 0 && masters.outros == 0)
            throw DatabaseError(kMantenhaMasterExclusao);
    };

    montaTela();
    try {
        senhas.open();
        senhas.first();
        // A text longer than its column would only be refused when stored.
        for (DbEdit* edit : {EditNome, EditSenha})
            if (const int tamanho = edit->link().field() ? edit->link().field()->size() : 0)
                edit->setMaxLength(tamanho);
    } catch (const DatabaseError& erro) {
        showErrorBox(erro.text());
    }
    Grade->setDataset(senhas);
    Grade->addColumn(QStringLiteral("NOME"), QStringLiteral("NOME"));
    Grade->addColumn(QStringLiteral("MASTER"), QStringLiteral("MASTER"));
    Grade->addColumn(QStringLiteral("CHAVE"), QStringLiteral("CHAVE"));

    // The boxes always show the user on screen, however the cursor got there.
    connect(&senhas, &Dataset::currentChanged, this, [this] { mostraCaixasDoUsuario(); });
    connect(Grade, &QAbstractItemView::clicked, this, [this] { mostraCaixasDoUsuario(); });
    connect(Grade, &QAbstractItemView::doubleClicked, this, [this] { mostraCaixasDoUsuario(); });
    mostraCaixasDoUsuario();
    // The window opens on the list of users, not in "Nome": a name selected
    // there would be typed over by the first key, renaming the master.
    Grade->setFocus();
}

TFormManSen::~TFormManSen() {
    Table& senhas = Tabela->TabSenha;
    senhas.close();
    senhas.beforePost = m_antesDeGravar;
    senhas.beforeDelete = m_antesDeExcluir;
}

void TFormManSen::montaTela() {
    setWindowTitle(QStringLiteral("Manutenção de Senha"));
    setObjectName(QStringLiteral("FormManSen"));
    setStyleSheet(estiloDeConfiguracao(objectName()));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 12);
    coluna->setSpacing(10);

    auto* faixa = faixaDeTitulo(QStringLiteral("Manutenção de Usuário"), this);
    coluna->addWidget(faixa);

    auto* corpo = new QHBoxLayout;
    corpo->setContentsMargins(16, 0, 16, 0);
    corpo->setSpacing(14);
    coluna->addLayout(corpo);

    // Left: the user on screen and the rights of the mask.
    auto* esquerda = new QVBoxLayout;
    esquerda->setSpacing(10);
    corpo->addLayout(esquerda, 3);

    Table& senhas = Tabela->TabSenha;
    auto* usuario = new QGroupBox(QStringLiteral("Usuário"), this);
    auto* campos = new QGridLayout(usuario);
    campos->setHorizontalSpacing(10);
    EditNome = new DbEdit(senhas, QStringLiteral("NOME"), usuario);
    EditSenha = new DbEdit(senhas, QStringLiteral("SENHA"), usuario);
    EditMaster = new DbEdit(senhas, QStringLiteral("MASTER"), usuario);
    for (DbEdit* edit : {EditNome, EditSenha, EditMaster})
        makeUpperCase(edit);
    EditSenha->setPasswordMode(true);
    EditMaster->setMaxLength(1);
    EditMaster->setFixedWidth(40);
    campos->addWidget(new QLabel(QStringLiteral("Nome"), usuario), 0, 0);
    campos->addWidget(EditNome, 0, 1, 1, 2);
    campos->addWidget(new QLabel(QStringLiteral("Senha"), usuario), 1, 0);
    campos->addWidget(EditSenha, 1, 1, 1, 2);
    campos->addWidget(new QLabel(QStringLiteral("Tipo Master"), usuario), 2, 0);
    campos->addWidget(EditMaster, 2, 1);
    campos->setColumnStretch(2, 1);
    esquerda->addWidget(usuario);

    auto* memo = new QPlainTextEdit(this);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setPlainText(QStringList{
        QStringLiteral(
            "É Obrigatório deixar uma senha com o tipo MASTER, pois somente uma senha do "),
        QStringLiteral("tipo MASTER é que é possivel cadastrar novas senhas e acessar determinadas "
                       "areas "),
        QStringLiteral("do sistema"),
        QStringLiteral("TIPOS DE SENHAS"),
        QStringLiteral("  S - Master  (Acesso a todo o sistema"),
        QStringLiteral("  N - Não master acesso ao sistema  com restruição a determidadas areas"),
        QStringLiteral("AS SENHAS NÃO PODEM SER REPETIDAS"),
    }
                           .join(QLatin1Char('\n')));
    memo->setStyleSheet(QStringLiteral("background: #fffbe6; color: #5a4a00; font-size: 11px;"));
    memo->setFixedHeight(124);
    memo->setMinimumWidth(540);
    esquerda->addWidget(memo);

    auto* direitos = new QGroupBox(QStringLiteral("Acessos"), this);
    auto* caixas = new QGridLayout(direitos);
    const char* legendas[6] = {
        "Fechar/Abrir Caixa",       "Imprimir Caixa",         "Acessar Cadastro de Produtos",
        "Acessar Contas a Receber", "Acessar Contas a Pagar", "Movimentar Estoque (entrada/Saida)"};
    for (int i = 0; i < 6; ++i) {
        Acessos[size_t(i)] = new QCheckBox(QString::fromUtf8(legendas[i]), direitos);
        caixas->addWidget(Acessos[size_t(i)], i / 2, i % 2);
    }
    esquerda->addWidget(direitos);

    auto* aviso = new QLabel(QStringLiteral("Para que as alterações sejam reconhecidas pelo "
                                            "sistema. fazer novo Logon ao programa"),
                             this);
    aviso->setWordWrap(true);
    aviso->setStyleSheet(QStringLiteral("color: #8b1e1e; font-weight: bold;"));
    esquerda->addWidget(aviso);

    // Right: every user.
    Grade = new DbGrid(this);
    Grade->setMinimumWidth(300);
    corpo->addWidget(Grade, 2);

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(16, 4, 16, 0);
    BotaoNovo = new QPushButton(QStringLiteral("&Novo"), this);
    BotaoConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    BotaoExcluir = new QPushButton(QStringLiteral("&Excluir"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("&Retornar"), this);
    for (QPushButton* b : {BotaoNovo, BotaoConfirmar, BotaoExcluir})
        botoes->addWidget(b);
    // No button is the dialog's default one: the window opens on the list,
    // where Enter presses nothing, and "&Novo" drawn as the default looked
    // like what Enter there would do. A focused button is pressed by Enter.
    for (QPushButton* b : {BotaoNovo, BotaoConfirmar, BotaoExcluir, BotaoRetornar})
        b->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BotaoRetornar);
    coluna->addLayout(botoes);

    auto* enter = new EnterChain(this);
    // The type leads on to the rights, box by box, and only then to
    // "&Confirmar": a user is not stored by Enter before its rights are seen.
    enter->chain({EditNome, EditSenha, EditMaster, Acessos[0], Acessos[1], Acessos[2], Acessos[3],
                  Acessos[4], Acessos[5], BotaoConfirmar});
    BotaoNovo->installEventFilter(this);

    connect(BotaoNovo, &QPushButton::clicked, this, &TFormManSen::BotaoNovoClick);
    connect(BotaoConfirmar, &QPushButton::clicked, this, &TFormManSen::BotaoConfirmarClick);
    connect(BotaoExcluir, &QPushButton::clicked, this, &TFormManSen::BotaoExcluirClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &TFormManSen::BotaoRetornarClick);
}

int TFormManSen::mascaraDasCaixas() const {
    int mascara = 0;
    for (int i = 0; i < 6; ++i)
        if (Acessos[size_t(i)]->isChecked())
            mascara += kBits[i];
    return mascara;
}

void TFormManSen::mostraCaixas(int mascara) {
    for (int i = 0; i < 6; ++i)
        Acessos[size_t(i)]->setChecked(TemBit(mascara, kBits[i]) == QLatin1String("S"));
}

void TFormManSen::mostraCaixasDoUsuario() {
    const Table& senhas = Tabela->TabSenha;
    // An empty CHAVE counts as no rights at all.
    mostraCaixas(senhas.isOpen() ? int(senhas.fieldByName(QStringLiteral("CHAVE")).asInteger())
                                 : 0);
}

void TFormManSen::BotaoNovoClick() {
    try {
        Tabela->TabSenha.insert();
    } catch (const DatabaseError& erro) {
        avisa(erro.text());
        return;
    }
    mostraCaixasDoUsuario();
    EditNome->setFocus();
}

void TFormManSen::BotaoConfirmarClick() {
    Table& senhas = Tabela->TabSenha;
    try {
        senhas.edit();
        senhas.fieldByName(QStringLiteral("CHAVE")).setInteger(mascaraDasCaixas());
        senhas.post();
        // Read again as the database has it, the same user staying on screen, so
        // that a second "&Confirmar" goes to the same row.
        senhas.refresh();
    } catch (const DatabaseError& erro) {
        avisa(erro.text());
        return;
    }
    mostraCaixasDoUsuario();
}

void TFormManSen::BotaoExcluirClick() {
    if (Mensagem(kAtencao, QStringLiteral("Excluir Usuario?"), QStringLiteral("2"),
                 QStringLiteral("1")) == QLatin1String("S")) {
        try {
            Tabela->TabSenha.remove();
        } catch (const DatabaseError& erro) {
            avisa(erro.text());
        }
    }
    mostraCaixasDoUsuario();
}

void TFormManSen::BotaoRetornarClick() {
    accept();
}

bool TFormManSen::eventFilter(QObject* objeto, QEvent* evento) {
    // A key typed on "&Novo" goes on to the name, as after a click.
    if (objeto == BotaoNovo && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() != Qt::Key_Space && !tecla->text().isEmpty() &&
            tecla->text().at(0).isPrint()) {
            EditNome->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
