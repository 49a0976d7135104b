/*
 * Fills a DefinicaoCadastro for the group window (TabTipos, a grid, no code search, one free NOME
 * field) and hands it to montaCadastro, then abreCadastro.
 */
#include "registers/UnitTipos.h"

#include "data/UnitTabela.h"

TFormTipos::TFormTipos(QWidget* parent) : Cadastro(parent) {
    DefinicaoCadastro d;
    d.titulo = QStringLiteral(".: Grupos / Família :.");
    d.faixa = QStringLiteral("Cadastro de Grupo / Familia");
    d.tabela = &Tabela->TabTipos;
    d.busca = BuscaDoCodigo::Nenhuma;
    d.grade = true;
    d.campos = {livre(QStringLiteral("SubIten"), QStringLiteral("NOME"), 24)};
    montaCadastro(d);
    resize(520, 520);
    abreCadastro();
}

TFormTipos::~TFormTipos() = default;
