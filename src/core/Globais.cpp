#include "core/Globais.h"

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
