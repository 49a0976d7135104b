// How a day of the agenda is cut into slots, and what agenda.ini holds.

#include "support/BancoTeste.h"

#include "agenda/GradeAgenda.h"

#include <QFile>

namespace {

using GradeAgendaTest = BancoTeste;

void escreveAgendaIni(const QString& caminho, const QByteArray& conteudo) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(conteudo);
}

} // namespace

TEST(HorariosDaAgenda, UmHorarioPorIntervaloAteOFechamento) {
    const struct {
        const char* abertura;
        const char* fechamento;
        const char* intervalo;
        int quantos;
        const char* primeiro;
        const char* ultimo;
    } casos[] = {
        {"08:00", "18:00", "00:15", 40, "08:00", "17:45"}, // the closing time gets no slot
        {"08:00", "18:00", "01:00", 10, "08:00", "17:00"},
        {"08:00", "18:00", "00:25", 24, "08:00", "17:35"},
        {" 9:30", "12:00", "00:30", 5, "09:30", "11:30"},
        {"  :  ", "18:00", "00:15", 0, "", ""},      // an unreadable opening time: none
        {"", "18:00", "00:15", 0, "", ""},           // a missing line reads as empty
        {"08:00", "25:00", "00:15", 0, "", ""},      // nor an unreadable closing time
        {"08:00", "18:00", "", 1, "08:00", "08:00"}, // an unreadable interval: the first only
        {"18:00", "08:00", "00:15", 0, "", ""},
    };
    for (const auto& c : casos) {
        const QStringList horarios =
            horariosDaAgenda(QString::fromUtf8(c.abertura), QString::fromUtf8(c.fechamento),
                             QString::fromUtf8(c.intervalo));
        SCOPED_TRACE(std::string(c.abertura) + " " + c.fechamento + " " + c.intervalo);
        ASSERT_EQ(horarios.size(), c.quantos);
        if (c.quantos > 0) {
            EXPECT_EQ(horarios.first(), QString::fromUtf8(c.primeiro));
            EXPECT_EQ(horarios.last(), QString::fromUtf8(c.ultimo));
        }
    }
}

TEST_F(GradeAgendaTest, AgendaIniLidoComOsPadroes) {
    // No file: every default.
    ConfiguracaoAgenda c = leConfiguracaoAgenda();
    EXPECT_EQ(c.intervalo, 1);
    EXPECT_EQ(c.abertura, QStringLiteral("08:00"));
    EXPECT_EQ(c.fechamento, QStringLiteral("18:00"));

    const QString caminho = arquivo(QStringLiteral("agenda.ini"));
    escreveAgendaIni(caminho, "10\r\n07:30\r\n20:00\r\n");
    c = leConfiguracaoAgenda();
    EXPECT_EQ(c.intervalo, 10);
    EXPECT_EQ(c.abertura, QStringLiteral("07:30"));
    EXPECT_EQ(c.fechamento, QStringLiteral("20:00"));

    // An interval that is no position of the list, and a file cut short.
    for (const QByteArray& conteudo :
         {QByteArray("x\r\n09:00\r\n"), QByteArray("99\r\n09:00\r\n")}) {
        escreveAgendaIni(caminho, conteudo);
        c = leConfiguracaoAgenda();
        EXPECT_EQ(c.intervalo, 1);
        EXPECT_EQ(c.abertura, QStringLiteral("09:00"));
        EXPECT_EQ(c.fechamento, QString());
    }

    c.intervalo = 4;
    c.fechamento = QStringLiteral("19:00");
    QString erro;
    ASSERT_TRUE(gravaConfiguracaoAgenda(c, &erro)) << erro.toStdString();
    const ConfiguracaoAgenda lida = leConfiguracaoAgenda();
    EXPECT_EQ(lida.intervalo, 4);
    EXPECT_EQ(lida.abertura, QStringLiteral("09:00"));
    EXPECT_EQ(lida.fechamento, QStringLiteral("19:00"));
}
