/*
 * Defines the program-wide values declared in Globais.h. The numbers start at 0 and the texts
 * start empty until login, the settings files or the pickers fill them. guardaDadosDaEmpresa fills
 * the salon's fields from one table row.
 */
#include "core/Globais.h"

#include "platform/db/Dataset.h"

QString NomeOperador;
QString TipoOperador;
int ChaveOperador = 0;

int ChaveAutorizada = 0;
QString TipoAutorizado;

int TentativasLogin = 0;
QString LoginConfirmado;

QString NomeEmpresa;
QString EnderecoEmpresa;
QString CidadeEmpresa;
QString EstadoEmpresa;
QString CnpjEmpresa;
QString InscricaoEmpresa;
QString FoneEmpresa;

// Reads each column from whatever row the table is on, so the caller positions it first. Unlike
// dadosEmpresa, the texts are kept untrimmed.
void guardaDadosDaEmpresa(const Dataset& empresa) {
    const auto texto = [&empresa](const char* coluna) {
        return empresa.fieldByName(QString::fromLatin1(coluna)).asString();
    };
    NomeEmpresa = texto("EMPRESA");
    EnderecoEmpresa = texto("ENDERECO");
    CidadeEmpresa = texto("CIDADE");
    EstadoEmpresa = texto("ESTADO");
    CnpjEmpresa = texto("CNPJ");
    InscricaoEmpresa = texto("IESTADUAL");
    FoneEmpresa = texto("FAX");
}

QString PortaSerial;
QString VelocidadeSerial;
QString ParidadeSerial;
QString DadosSerial;
QString ParadaSerial;
QString LeitorSerial;

QString PortaImpressora;
QString TipoImpressora;
QString PortaImpressora2;
QString ControleNormal;
QString ControleCondensado;

QString FiguraAjuda;
QString EmpresaSuporte;

QString CalendarioAberto;

QString CodigoEscolhido;
QString ProdutoEscolhido;
