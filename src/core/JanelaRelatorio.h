#pragma once

#include "platform/report/Report.h"

#include <QString>

class Connection;
class Dataset;
class QObject;
class Table;

// A report window: the page layout a report dialog creates over the rows it
// selected, sets the captions of, previews or prints, and destroys. It is never
// shown as a window of its own. Each report declares its bands in its
// constructor, over the rows it is given:
//
//   class TFormVenQui : public JanelaRelatorio {
//   public:
//       TFormVenQui(std::shared_ptr<const report::ReportSource> linhas, const DadosEmpresa& e);
//   };
struct JanelaRelatorio {
    virtual ~JanelaRelatorio() = default;

    report::Report QuickRep1;
    // The preview's zoom in percent; 0 opens it at the width of the page.
    int zoom = 0;
};

// The page of a report: its title, its paper, the same margin (mm) on every
// side and the size of its Arial text. Returns the width its bands lay out in.
double preparaPagina(report::Report& r, const QString& titulo, report::Paper papel, int letra,
                     double margem = 12);

// --- captions the dialogs set on their report windows

// The period of a report: the two dates as typed, joined by " A ".
QString periodo(const QString& primeiraData, const QString& ultimaData);
// A client (or any coded row) as its code, " - " and its name.
QString codigoENome(const QString& codigo, const QString& nome);

// --- the two forms of the company header

// The salon as the EMPRESA row has it.
struct DadosEmpresa {
    QString empresa;
    QString endereco;
    QString cidade;
    QString estado;
    QString cnpj;
};
// The current row of an open EMPRESA table (the fields Empresa, Endereco,
// Cidade, Estado and CNPJ); empty texts when it has no row.
DadosEmpresa dadosEmpresa(const Dataset& tabEmpresa);
// A read-only EMPRESA table of the report dialog `dono`, on `conexao`.
Table* tabelaDaEmpresa(Connection& conexao, QObject* dono);

// The report's name in large bold letters at the top left of the band, and the
// printing date at its top right (`largura` is the band's width).
report::Label& tituloEData(report::Band& banda, double largura, const QString& titulo,
                           int tamanhoDaLetra, double altura = 24);

// tituloEData with "DATA" in `rotulo` before the printing date (the listings
// of people and returns), and "EMPRESA" with the company's name on one line
// at `y`.
report::Label& tituloComData(report::Band& banda, double largura, const QString& titulo,
                             int tamanhoDaLetra, const QFont& rotulo);
void linhaDaEmpresa(report::Band& banda, double y, const QString& empresa, const QFont& rotulo);

// The block of the company's data: "EMPRESA", "ENDEREÇO" and "CIDADE" down the
// left, "CNPJ" and the state on the right, from `y` in the band: the state
// beside the caption "ESTADO", alone below the CNPJ (the reports whose header
// has no caption for it) or not at all. Returns the height it takes.
enum class EstadoNoBloco { Nenhum, ComLegenda, SemLegenda };
double blocoEmpresa(report::Band& banda, double y, const DadosEmpresa& empresa,
                    EstadoNoBloco estado);
// With (comEstado) or without the state and its caption.
inline double blocoEmpresa(report::Band& banda, double y, const DadosEmpresa& empresa,
                           bool comEstado) {
    return blocoEmpresa(banda, y, empresa,
                        comEstado ? EstadoNoBloco::ComLegenda : EstadoNoBloco::Nenhum);
}

// The one-line form: "EMPRESA" beside the caption QRLabel52 (the dialog sets it
// to NomeEmpresa), the second caption's label ("PERIODO", "CLIENTE") beside
// QRLabel53, and the printing date at the right, from `y` in the band.
struct LegendasEmpresa {
    report::Label* QRLabel52 = nullptr;
    report::Label* QRLabel53 = nullptr;
    double altura = 0; // the height the two lines take
};
LegendasEmpresa linhaEmpresa(report::Band& banda, double y, const QString& rotuloDaSegunda);

// tituloEData over the company block with its state, and below them a bold
// caption the dialog fills (the cash periods a report covers) over a thick
// rule; the band takes the height they need.
report::Label& tituloEmpresaELegenda(report::Band& banda, double largura, const QString& titulo,
                                     const DadosEmpresa& empresa, double larguraDaLegenda,
                                     const QString& nomeDaLegenda);
