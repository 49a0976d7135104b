/*
 * Builds a dialog of whole-number boxes, one per CaixaLayout, fills them with the defaults and
 * then with the layout file's lines, and writes them back on confirmation. The boxes in caixas
 * stay index-aligned with m_definicao, so box i shows and saves file line m_definicao[i].linha.
 * leArquivo, RestaurarClick and ConfirmarClick all rely on that alignment. Enter moves from box to
 * box and from the last box to Confirmar.
 */
#include "labels/AjusteLayout.h"

#include "core/uMensagem.h"
#include "labels/ControlesEtiqueta.h"
#include "platform/system/SettingsFile.h"
#include "platform/ui/EnterChain.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

AjusteLayout::AjusteLayout(const QString& titulo, const QString& cabecalho,
                           QList<CaixaLayout> definicao, QString arquivo, QWidget* parent)
    : QDialog(parent), m_definicao(std::move(definicao)), m_arquivo(std::move(arquivo)) {
    setWindowTitle(titulo);
    auto* tela = new QVBoxLayout(this);
    tela->addWidget(cabecalhoEtiqueta(cabecalho, this));
    tela->addWidget(new QLabel(QStringLiteral("Coordenadas informadas em Pixels\n"
                                              "Somente informar numeros inteiros"),
                               this));

    auto* formulario = new QFormLayout;
    // Boxes are appended in definition order, the alignment every other method uses to find a
    // box's line and default.
    for (const CaixaLayout& c : m_definicao) {
        auto* caixa = new QLineEdit(this);
        caixa->setMaximumWidth(80);
        caixa->setText(c.padrao);
        caixas << caixa;
        formulario->addRow(c.legenda, caixa);
    }
    tela->addLayout(formulario);

    BotaoRestaurar = new QPushButton(QStringLiteral("Restaurar Padrão"), this);
    BotaoConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    BotaoRetornar = new QPushButton(QStringLiteral("Retornar"), this);
    connect(BotaoRestaurar, &QPushButton::clicked, this, &AjusteLayout::RestaurarClick);
    connect(BotaoConfirmar, &QPushButton::clicked, this, &AjusteLayout::ConfirmarClick);
    connect(BotaoRetornar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BotaoRestaurar);
    botoes->addStretch();
    botoes->addWidget(BotaoConfirmar);
    botoes->addWidget(BotaoRetornar);
    tela->addLayout(botoes);

    auto* enter = new EnterChain(this);
    // Each box passes Enter to the next one, and the last passes it to Confirmar, so typing down
    // the column ends by saving.
    for (int i = 0; i + 1 < caixas.size(); ++i)
        enter->link(caixas[i], caixas[i + 1]);
    enter->link(caixas.last(), BotaoConfirmar);
    caixas.first()->setFocus();

    // The file is read after the defaults are set, so a missing file or a missing line leaves the
    // default in its box.
    leArquivo();
}

AjusteLayout::~AjusteLayout() = default;

void AjusteLayout::leArquivo() {
    SettingsFile arquivo(m_arquivo);
    if (!arquivo.read())
        return;
    // A file cut short keeps the defaults of the lines it lacks.
    for (int i = 0; i < m_definicao.size(); ++i)
        if (const auto linha = arquivo.line(m_definicao[i].linha))
            caixas[i]->setText(linha->trimmed());
}

void AjusteLayout::RestaurarClick() {
    for (int i = 0; i < m_definicao.size(); ++i)
        caixas[i]->setText(m_definicao[i].padrao);
}

void AjusteLayout::ConfirmarClick() {
    // The pattern takes an optional minus and one to six digits: "-12" and "385" pass, while ""
    // and "1.5" do not.
    static const QRegularExpression inteiro(QStringLiteral("^-?[0-9]{1,6}$"));
    int linhas = 0;
    for (const CaixaLayout& c : m_definicao)
        linhas = std::max(linhas, c.linha + 1);
    QStringList texto(linhas);
    for (int i = 0; i < m_definicao.size(); ++i) {
        const QString valor = caixas[i]->text().trimmed();
        // The reports would print a text that is no number at their own value:
        // the operator is told which box, and nothing is written.
        if (!inteiro.match(valor).hasMatch()) {
            avisa(
                QStringLiteral("Informe um número inteiro em \"%1\".").arg(m_definicao[i].legenda));
            caixas[i]->setFocus();
            caixas[i]->selectAll();
            return;
        }
        texto[m_definicao[i].linha] = valor;
    }
    // Reached only when every box has passed, so a rejected value leaves the file as it was.
    SettingsFile arquivo(m_arquivo);
    arquivo.setLines(texto);
    if (!arquivo.write()) {
        avisa(QStringLiteral("Não foi possível gravar %1.\n%2")
                  .arg(m_arquivo, arquivo.errorString()));
        return;
    }
    // The dialog closes only after a successful write; when the write fails it stays open with the
    // typed values.
    accept();
}
