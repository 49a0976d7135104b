#pragma once

#include "core/JanelaRelatorio.h"

#include <QString>

// The client block of the note: the client the sale is written for.
struct ClienteNota {
    QString nome;
    QString cnpj; // the client's CPF
    QString endereco;
    QString cidade;
};

// "NOTA PROMISSÓRIA": a one-page note for the amount of the ticket being
// closed, payable by the client to the salon on the due date. The closing
// window fills the captions below, previews it and frees it. The texts in words
// are written when the page is built, from the due date and the amount
// captions; a caption that is no date or no number stops the page with the
// conversion error (ErroConversao) and nothing is shown.
class TFormImpProm2 : public JanelaRelatorio {
public:
    TFormImpProm2(const DadosEmpresa& empresa, const ClienteNota& cliente);

    // Set by the caller.
    report::Label* QRLabelEmpresa = nullptr;     // the company's name, over its address
    report::Label* QRLabelNumero = nullptr;      // "Num. Duplicata"
    report::Label* QRLabelValor = nullptr;       // "Valor da Promissória"
    report::Label* QRLabelValorTitulo = nullptr; // the amount beside "R$" (read for the words)
    report::Label* QRLabelEmissao = nullptr;     // "Data da Emissao"
    report::Label* QRLabelVencimento = nullptr;  // "Data do Vencimento" (read for the words)

    // Written when the page is built.
    report::Label* QRLabelTexto1 = nullptr; // "Aos ... dias do mês ..."
    report::Label* QRLabelTexto2 = nullptr; // the company and its CNPJ
    report::Label* QRLabelTexto3 = nullptr; // the amount in figures and in words
    report::Label* QRLabelTexto4 = nullptr; // place and date of issue
};
