#pragma once

#include <QString>

class Dataset;

// The program-wide values that every area reads: who is working, what the last
// supervisor prompt allowed, the salon's own data for receipts and reports, and
// the printer and barcode-reader settings read when the program starts. They
// live for the whole run.

// The operator logged in at start-up. NomeOperador is empty while nobody is.
extern QString NomeOperador;
// MASTER letter of the operator: "S" master, "G" or "C" counter only, else restricted.
extern QString TipoOperador;
// The operator's own rights mask (CHAVE), fixed for the run.
extern int ChaveOperador;

// The rights mask of the last successful login or supervisor prompt; openers
// clear it to 0 before a prompt that must decide by itself.
extern int ChaveAutorizada;
// MASTER letter of the user who passed the last supervisor prompt; "N" when
// nobody did.
extern QString TipoAutorizado;

// Failed logins since the program started; the fourth ends the program.
extern int TentativasLogin;
// "S" when the last "Confirmar" of the login matched a user, else "N".
extern QString LoginConfirmado;

// The salon's data (the single EMPRESA row), loaded at login and refreshed by the
// company window.
extern QString NomeEmpresa;
extern QString EnderecoEmpresa;
extern QString CidadeEmpresa;
extern QString EstadoEmpresa;
extern QString CnpjEmpresa;
extern QString InscricaoEmpresa;
extern QString FoneEmpresa;
// Copies the salon's data from the current row of an open EMPRESA table.
void guardaDadosDaEmpresa(const Dataset& empresa);

// The serial barcode reader (PORTA.INI); LeitorSerial "S" turns it on.
extern QString PortaSerial;
extern QString VelocidadeSerial;
extern QString ParidadeSerial;
extern QString DadosSerial;
extern QString ParadaSerial;
extern QString LeitorSerial;

// The printer (DMKSETUP.INI): port, kind ("1" takes the PCL escapes) and second port.
extern QString PortaImpressora;
extern QString TipoImpressora;
extern QString PortaImpressora2;
// Pitch commands sent in front of text printouts, chosen by TipoImpressora.
extern QString ControleNormal;
extern QString ControleCondensado;

// Shown by the printer setup's help.
extern QString FiguraAjuda;
extern QString EmpresaSuporte;

// "S" exactly while the calendar opened by F3 is on screen.
extern QString CalendarioAberto;

// What the last picker handed back. CodigoEscolhido: the code chosen in the
// client, supplier, professional and cash pickers (and the plain code of the
// product picker); the counter also hands the ticket number to the closing
// window in it. ProdutoEscolhido: the pick of the product picker, a service
// composition as "0" followed by its code.
extern QString CodigoEscolhido;
extern QString ProdutoEscolhido;
