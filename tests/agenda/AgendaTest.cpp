// The agenda window: its grid, booking, changing and deleting a slot, the
// printout, and two workstations booking the same slot.

#include "support/BancoComModulos.h"
#include "support/Mensagens.h"
#include "support/PreviaEmLinhas.h"
#include "support/RespostasModais.h"
#include "support/Teclado.h"

#include "agenda/ReservaAgenda.h"
#include "agenda/UnitAgendaN.h"
#include "data/UnitLogon.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/ModalRunner.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <atomic>
#include <thread>

namespace {

// kDia and kDiaTexto must name the same day. The tests compare the stored DATA with kDiaTexto, so
// a booking from the window keeps its date as two-digit day, month and year text. Changing one
// without the other makes every row check miss.
const QDate kDia(2026, 12, 14);
const QString kDiaTexto = QStringLiteral("14/12/26");

class AgendaTest : public BancoComModulos {
protected:
    void SetUp() override {
        BancoComModulos::SetUp();
        vendedor(1, QStringLiteral("ANA PAULA"));
        vendedor(2, QStringLiteral("BEATRIZ FERNANDES SOUZA"));
    }

    // The agenda has its own database file next to the main one. SemOBancoDaAgenda deletes this
    // file to reach the window's missing-database path.
    QString bancoAgenda() const { return arquivo(QStringLiteral("Agenda22.FDB")); }

    // Each professional is a VENDEDOR row in the main database and gets a grid column in the order
    // registered. SetUp's two give column 1 to code 1 and column 2 to code 2. ID comes from the
    // generator, while CODIGO is what LabelCodigo shows and what ATENTENDE stores.
    void vendedor(int codigo, const QString& nome) {
        executaSql(bancoPrincipal(),
                   QStringLiteral("INSERT INTO VENDEDOR (ID, CODIGO, NOME) "
                                  "VALUES (GEN_ID(VENDEDOR, 1), ?, ?)"),
                   {codigo, nome});
    }

    // Writes a row straight into AGENDA without the window, the way another workstation would. The
    // tests use it both before the window opens and behind an open window's back.
    void agendamento(const QString& data, int atendente, const QString& hora,
                     const QString& cliente) {
        executaSql(bancoAgenda(),
                   QStringLiteral("INSERT INTO AGENDA (ID, DATA, ATENTENDE, HORA, NOMECLI, "
                                  "NOMEATEN) VALUES (GEN_ID(AGENDA, 1), ?, ?, ?, ?, 'X')"),
                   {data, atendente, hora, cliente});
    }

    // Ordering by DATA, ATENTENDE, HORA makes each row's index fixed for the assertions. Two
    // bookings at the same hour list professional 1 before professional 2, which is why the
    // keyboard test reads its new booking at index 1.
    QList<QVariantMap> agenda() const {
        return linhasSql(bancoAgenda(),
                         QStringLiteral("SELECT * FROM AGENDA ORDER BY DATA, ATENTENDE, HORA"));
    }

    // The window on the test's day.
    std::unique_ptr<TFormAgendaN> abreAgenda() {
        // The window is never shown here. Tests drive its slots directly, and those needing focus
        // or keys call mostra themselves. The bookings dated kDia are already in the grid when
        // this returns; ExcluirTira reads "BIA CLIENTE" right after it.
        auto janela = std::make_unique<TFormAgendaN>();
        janela->DataAgenda->setDate(kDia);
        return janela;
    }

    // The client of the slot, for the window's own grid and panel checks.
    static QString celula(const TFormAgendaN& janela, int linha, int coluna) {
        // A cell never filled has no item, so a free slot reads as an empty string. Tests use
        // isEmpty to mean the slot is free.
        const QTableWidgetItem* item = janela.StringGrid1->item(linha, coluna);
        return item ? item->text() : QString();
    }
};

} // namespace

// Without its database the agenda says why, once, and does not open as an
// empty day.
TEST_F(AgendaTest, SemOBancoDaAgendaDizOMotivoUmaVezENaoAbre) {
    // The logon's agenda connection is dropped before the file is removed. This way the window
    // cannot go on using a connection opened before the deletion.
    LOGON->LogAgenda.disconnect();
    ASSERT_TRUE(QFile::remove(bancoAgenda()));
    QStringList erros;
    // Every ErrorBox is recorded and accepted, so the count afterwards shows the message came
    // exactly once.
    respostas().responde<ErrorBox>([&](ErrorBox& caixa) {
        erros << caixa.text();
        caixa.accept();
    });
    TFormAgendaN janela;
    // Rejected from exibeModal, with the window hidden, means it closed itself instead of opening
    // as an empty day.
    EXPECT_EQ(exibeModal(janela), int(QDialog::Rejected));
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(respostas().pendentes(), 0);
    ASSERT_EQ(erros.size(), 1);
    // Only the start is checked, so the message may carry more text after the path. The failure
    // output prints it whole.
    EXPECT_TRUE(erros[0].startsWith(
        QStringLiteral("O banco de dados %1 não foi encontrado.").arg(bancoAgenda())))
        << erros[0].toStdString();
}

TEST_F(AgendaTest, GradeComUmaColunaPorAtendenteEUmaLinhaPorHorario) {
    auto janela = abreAgenda();
    QTableWidget& grade = *janela->StringGrid1;
    // The defaults: 08:00 to 18:00 every 00:15.
    ASSERT_EQ(grade.rowCount() - 1, 40);
    EXPECT_EQ(celula(*janela, 0, 0), QStringLiteral("Hora"));
    EXPECT_EQ(celula(*janela, 1, 0), QStringLiteral("08:00"));
    EXPECT_EQ(celula(*janela, 40, 0), QStringLiteral("17:45"));
    ASSERT_EQ(grade.columnCount(), 3);
    EXPECT_EQ(celula(*janela, 0, 1), QStringLiteral("ANA PAULA"));
    // Headers are cut to 14 characters, so "BEATRIZ FERNANDES SOUZA" becomes "BEATRIZ FERNAN". The
    // same 14-character cut applies to client names in the cells.
    EXPECT_EQ(celula(*janela, 0, 2), QStringLiteral("BEATRIZ FERNAN")); // 14 characters
    EXPECT_EQ(grade.columnWidth(0), 64);
    EXPECT_EQ(grade.columnWidth(1), 90);
    EXPECT_EQ(grade.rowHeight(1), 24);

    // "Configurar" keeps the hours and builds the grid again; a professional
    // registered meanwhile gets a column.
    vendedor(3, QStringLiteral("CARLA"));
    // Interval index 10 is one hour. 08:00 to 18:00 then gives 10 slots, the last at 17:00, and
    // CARLA, registered after the window opened, adds a fourth column.
    janela->Intervalo->setCurrentIndex(10); // "01:00"
    janela->ConfigurarClick();
    EXPECT_EQ(grade.rowCount() - 1, 10);
    EXPECT_EQ(celula(*janela, 10, 0), QStringLiteral("17:00"));
    EXPECT_EQ(grade.columnCount(), 4);
    // A new window reading 10 rows shows that ConfigurarClick wrote agenda.ini and did not just
    // rebuild this grid.
    EXPECT_EQ(TFormAgendaN().StringGrid1->rowCount() - 1, 10) << "agenda.ini not kept";

    // An empty opening time is unreadable, so no slot is made and only the header row remains.
    janela->HoraAbertura->clear();
    janela->ConfigurarClick();
    EXPECT_EQ(grade.rowCount() - 1, 0);
}

TEST_F(AgendaTest, NovoAgendamentoGravaUmaLinhaEDepoisAlteraAMesma) {
    auto janela = abreAgenda();
    // setCurrentCell alone moves the panel. Row 2 is 08:15 because row 1 is 08:00, and column 2 is
    // the professional with code 2. A free slot gives the title "Novo Agendamento".
    janela->StringGrid1->setCurrentCell(2, 2); // 08:15, BEATRIZ
    EXPECT_EQ(janela->PainelAgendamento->title(), QStringLiteral("Novo Agendamento"));
    EXPECT_EQ(janela->LabelHora->text(), QStringLiteral("08:15"));
    EXPECT_EQ(janela->LabelCodigo->text(), QStringLiteral("2"));
    // Timer1Timer is called directly instead of waiting for the timer. The test expects it to
    // enable the entry fields once a slot is chosen.
    janela->Timer1Timer();
    EXPECT_TRUE(janela->Edit4->isEnabled());

    // The name is longer than its column. NOMECLI keeps 29 characters, "MARIA DAS GRACAS
    // NASCIMENTO D", and the grid shows only 14, "MARIA DAS GRAC".
    janela->Edit4->setText(QStringLiteral("MARIA DAS GRACAS NASCIMENTO DE OLIVEIRA"));
    janela->Edit5->setText(QStringLiteral("(19) 99876-5432"));
    janela->Edit6->setText(QStringLiteral("ESCOVA"));
    janela->Edit1->setText(QStringLiteral("CHEGA 10 MIN ANTES"));
    janela->ConfirmaClick();

    auto linhas = agenda();
    ASSERT_EQ(linhas.size(), 1);
    const QVariantMap& l = linhas.first();
    EXPECT_EQ(l[QStringLiteral("DATA")], kDiaTexto);
    EXPECT_EQ(l[QStringLiteral("HORA")], QStringLiteral("08:15"));
    EXPECT_EQ(l[QStringLiteral("ATENTENDE")].toInt(), 2);
    EXPECT_EQ(l[QStringLiteral("NOMECLI")], QStringLiteral("MARIA DAS GRACAS NASCIMENTO D"));
    EXPECT_EQ(l[QStringLiteral("NOMEATEN")], QStringLiteral("BEATRIZ FERNAN"));
    EXPECT_EQ(l[QStringLiteral("OBS")].toString(), QStringLiteral("CHEGA 10 MIN ANTES"));
    EXPECT_EQ(janela->PainelAgendamento->title(), QStringLiteral("Ver Agendamento"));
    EXPECT_EQ(celula(*janela, 2, 2), QStringLiteral("MARIA DAS GRAC"));

    // The slot is booked now: a second confirmation changes that row.
    janela->Edit5->setText(QStringLiteral("3232-1000"));
    janela->ConfirmaClick();
    linhas = agenda();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas.first()[QStringLiteral("FONE")], QStringLiteral("3232-1000"));

    // Selecting it again reads the booking back into the panel.
    janela->StringGrid1->setCurrentCell(1, 1);
    EXPECT_TRUE(janela->Edit4->text().isEmpty());
    janela->StringGrid1->setCurrentCell(2, 2);
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("MARIA DAS GRACAS NASCIMENTO D"));
    EXPECT_EQ(janela->Edit1->text(), QStringLiteral("CHEGA 10 MIN ANTES"));
}

TEST_F(AgendaTest, CadaCampoGravadoNoSeuTamanho) {
    // confirmaAgendamento is called without the window. As used here, true books a new slot and
    // answers Agendado, while false changes the booking in the slot and answers Alterado.
    const HorarioAgenda horario{kDiaTexto, 1, QStringLiteral("09:00")};
    DadosAgendamento dados;
    // Every field is longer than its column so the stored lengths show each limit: client 40→29,
    // phone 25→18, service 30→20, professional's name 20→18, note 300→200.
    dados.cliente = QString(40, QLatin1Char('C'));
    dados.fone = QString(25, QLatin1Char('9'));
    dados.servico = QString(30, QLatin1Char('S'));
    dados.obs = QString(300, QLatin1Char('O'));
    dados.nomeAtendente = QString(20, QLatin1Char('A'));
    ASSERT_EQ(confirmaAgendamento(LOGON->LogAgenda, horario, dados, true),
              ResultadoAgendamento::Agendado);
    const auto linhas = agenda();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][QStringLiteral("NOMECLI")].toString().size(), 29);
    EXPECT_EQ(linhas[0][QStringLiteral("FONE")].toString().size(), 18);
    EXPECT_EQ(linhas[0][QStringLiteral("SERVICO")].toString().size(), 20);
    EXPECT_EQ(linhas[0][QStringLiteral("NOMEATEN")].toString().size(), 18);
    EXPECT_EQ(linhas[0][QStringLiteral("OBS")].toString().size(), 200);
    // A quote in what is typed is text like any other.
    dados.cliente = QStringLiteral("D'AVILA'); DELETE FROM AGENDA; --");
    ASSERT_EQ(confirmaAgendamento(LOGON->LogAgenda, horario, dados, false),
              ResultadoAgendamento::Alterado);
    EXPECT_EQ(agenda()[0][QStringLiteral("NOMECLI")],
              QStringLiteral("D'AVILA'); DELETE FROM AGENDA"));
}

// The note is a blob: the panel takes and shows it whole and a change writes
// it whole; a new booking keeps its first 200 characters, and says so.
TEST_F(AgendaTest, ObservacaoInteiraNaAlteracaoCortadaSoNoNovoComAviso) {
    // 250 'A' plus the 10 characters of "FIM DA OBS" make 260, the count the warning must quote.
    const QString longa = QString(250, QLatin1Char('A')) + QStringLiteral("FIM DA OBS");
    const auto obsGravada = [this] {
        return agenda().value(0).value(QStringLiteral("OBS")).toString();
    };
    auto janela = abreAgenda();
    mostra(*janela);
    janela->StringGrid1->setCurrentCell(2, 2);
    ASSERT_EQ(janela->PainelAgendamento->title(), QStringLiteral("Novo Agendamento"));
    janela->Timer1Timer();
    digita(janela->Edit4, QStringLiteral("MARIA"));
    janela->Edit1->setFocus();
    // Typed in lower case, but the field must equal longa in upper case, so the field upper-cases
    // what is typed.
    digita(janela->Edit1, longa.toLower());
    EXPECT_EQ(janela->Edit1->text(), longa);

    // New: cut at 200, told, and the panel shows what was stored.
    esperaMensagem(QStringLiteral("A observação tinha 260 caracteres: um novo agendamento guarda "
                                  "só os 200 primeiros, que ficaram no campo \"Obs\".\n"
                                  "Para guardar o restante, acrescente-o e confirme de novo."));
    // Enter on the focused button confirms, as a keyboard user would. pendentes() at 0 shows the
    // expected message did appear.
    pressionaEnter(janela->BotaoConfirma);
    EXPECT_EQ(respostas().pendentes(), 0);
    // A new booking keeps the first 200 characters, and the field is reset to match what was
    // stored.
    EXPECT_EQ(obsGravada(), longa.left(200));
    EXPECT_EQ(janela->Edit1->text(), longa.left(200));

    // A change writes the whole note typed, without a word.
    janela->Edit1->setFocus();
    // end(false) puts the cursor at the end without selecting, so digita appends the remaining 60
    // characters instead of replacing the text.
    janela->Edit1->end(false);
    digita(janela->Edit1, longa.mid(200));
    EXPECT_EQ(janela->Edit1->text(), longa);
    pressionaEnter(janela->BotaoConfirma);
    EXPECT_EQ(obsGravada(), longa);

    // A longer note stored elsewhere is shown whole and kept by a change of
    // another field.
    const QString outra = QString(400, QLatin1Char('B'));
    // 400 characters, twice what a new booking keeps, are written behind the window's back.
    executaSql(bancoAgenda(), QStringLiteral("UPDATE AGENDA SET OBS = ?"), {outra});
    // Moving to another slot and back makes the panel read the row again, so it shows the
    // 400-character note.
    janela->StringGrid1->setCurrentCell(1, 1);
    janela->StringGrid1->setCurrentCell(2, 2);
    EXPECT_EQ(janela->Edit1->text(), outra);
    janela->Edit5->setFocus();
    digita(janela->Edit5, QStringLiteral("3232"));
    pressionaEnter(janela->BotaoConfirma);
    // Only the phone was changed, yet the note is written whole, so all 400 characters survive the
    // change.
    EXPECT_EQ(obsGravada(), outra);
    EXPECT_EQ(agenda().value(0).value(QStringLiteral("FONE")), QStringLiteral("3232"));
}

TEST_F(AgendaTest, ExcluirTiraSoOAgendamentoDoHorarioSemPerguntar) {
    // Same day for professionals 1 and 2 at 08:00, professional 2 at 08:15, and professional 2 at
    // 08:00 on the next day. Deleting must match day, professional and hour together.
    agendamento(kDiaTexto, 1, QStringLiteral("08:00"), QStringLiteral("ANA CLIENTE"));
    agendamento(kDiaTexto, 2, QStringLiteral("08:00"), QStringLiteral("BIA CLIENTE"));
    agendamento(kDiaTexto, 2, QStringLiteral("08:15"), QStringLiteral("CIDA CLIENTE"));
    agendamento(QStringLiteral("15/12/26"), 2, QStringLiteral("08:00"), QStringLiteral("DORA"));
    auto janela = abreAgenda();
    EXPECT_EQ(celula(*janela, 1, 2), QStringLiteral("BIA CLIENTE"));
    janela->StringGrid1->setCurrentCell(1, 2);
    EXPECT_EQ(janela->PainelAgendamento->title(), QStringLiteral("Ver Agendamento"));

    // No modal answer is registered for this call, so any question would be left unanswered.
    janela->ExcluirClick(); // an unexpected question would fail the test

    QStringList restam;
    for (const QVariantMap& l : agenda())
        restam << l[QStringLiteral("NOMECLI")].toString();
    EXPECT_EQ(restam, (QStringList{QStringLiteral("ANA CLIENTE"), QStringLiteral("CIDA CLIENTE"),
                                   QStringLiteral("DORA")}));
    EXPECT_TRUE(celula(*janela, 1, 2).isEmpty());
    // LabelHora at "0" means the panel no longer holds a chosen slot once the booking is gone.
    EXPECT_EQ(janela->LabelHora->text(), QStringLiteral("0"));
}

TEST_F(AgendaTest, CabecalhoEColunaDasHorasNaoMudamOPainel) {
    agendamento(kDiaTexto, 1, QStringLiteral("08:30"), QStringLiteral("ANA CLIENTE"));
    auto janela = abreAgenda();
    // Row 3 is 08:30 and column 1 is code 1, so the panel shows ANA CLIENTE.
    janela->StringGrid1->setCurrentCell(3, 1);
    ASSERT_EQ(janela->Edit4->text(), QStringLiteral("ANA CLIENTE"));
    // Row 0 is the header and column 0 holds the hours, so none of these cells is a slot.
    // Selecting them must leave the panel on 08:30 and ANA.
    for (const auto& [linha, coluna] : {std::pair{0, 1}, std::pair{0, 0}, std::pair{5, 0}}) {
        janela->selecionaCelula(linha, coluna);
        EXPECT_EQ(janela->LabelHora->text(), QStringLiteral("08:30"));
        EXPECT_EQ(janela->LabelCodigo->text(), QStringLiteral("1"));
        EXPECT_EQ(janela->Edit4->text(), QStringLiteral("ANA CLIENTE"));
    }
}

// The panel belongs to the slot of the grid it was chosen in: after another
// day is shown, a confirmation must not write the old text into that day.
TEST_F(AgendaTest, TrocarADataLimpaOHorarioEscolhido) {
    // The next day's booking sits in the very slot the test chooses on kDia.
    agendamento(QStringLiteral("15/12/26"), 1, QStringLiteral("08:00"), QStringLiteral("DORA"));
    auto janela = abreAgenda();
    janela->StringGrid1->setCurrentCell(1, 1);
    janela->Edit4->setText(QStringLiteral("ELISA"));
    // The date changes while 08:00 is chosen and "ELISA" is typed. The chosen slot must be cleared
    // and the fields emptied, then disabled by the timer, so the confirmation writes nothing over
    // DORA.
    janela->DataAgenda->setDate(kDia.addDays(1));
    EXPECT_EQ(janela->LabelHora->text(), QStringLiteral("0"));
    EXPECT_TRUE(janela->Edit4->text().isEmpty());
    janela->Timer1Timer();
    EXPECT_FALSE(janela->Edit4->isEnabled());
    janela->ConfirmaClick();
    const auto linhas = agenda();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][QStringLiteral("NOMECLI")], QStringLiteral("DORA"));
    EXPECT_EQ(celula(*janela, 1, 1), QStringLiteral("DORA"));
}

TEST_F(AgendaTest, ImpressaoListaODiaPelaHoraComOsForaDaGrade) {
    agendamento(kDiaTexto, 2, QStringLiteral("09:00"), QStringLiteral("CIDA CLIENTE"));
    // 08:07 lies between the 08:00 and 08:15 slots, so it has no grid row but must still be
    // printed.
    agendamento(kDiaTexto, 1, QStringLiteral("08:07"), QStringLiteral("FORA DA GRADE"));
    agendamento(kDiaTexto, 1, QStringLiteral("08:00"),
                QStringLiteral("ANA CLIENTE COM NOME LONGO"));
    agendamento(QStringLiteral("15/12/26"), 1, QStringLiteral("08:00"), QStringLiteral("DORA"));
    auto janela = abreAgenda();
    // 08:07 is no slot of the grid.
    for (int linha = 1; linha < janela->StringGrid1->rowCount(); ++linha)
        EXPECT_NE(celula(*janela, linha, 1), QStringLiteral("FORA DA GRADE"));

    PreviaEmLinhas previa;
    // PreviaEmLinhas answers the preview the report always opens and keeps its text as lines.
    previa.responde();
    janela->ImprimirClick();

    const QString texto = previa.linhas().join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(QStringLiteral("Agenda para : 14/12/26")));
    // The positions show the printout sorts by hour, 08:00, 08:07, 09:00, whatever order the rows
    // were inserted in. The long name appears whole, not cut to 14 as in the grid.
    const qsizetype a = texto.indexOf(QStringLiteral("ANA CLIENTE COM NOME LONGO"));
    const qsizetype fora = texto.indexOf(QStringLiteral("FORA DA GRADE"));
    const qsizetype cida = texto.indexOf(QStringLiteral("CIDA CLIENTE"));
    EXPECT_GE(a, 0);
    EXPECT_GT(fora, a);
    EXPECT_GT(cida, fora);
    EXPECT_FALSE(texto.contains(QStringLiteral("DORA")));
}

// Window A chose a free slot; another workstation books it before A confirms.
TEST_F(AgendaTest, HorarioAgendadoPorOutraEstacaoNaoESobrescrito) {
    auto janela = abreAgenda();
    janela->StringGrid1->setCurrentCell(1, 1);
    ASSERT_EQ(janela->PainelAgendamento->title(), QStringLiteral("Novo Agendamento"));
    // The slot is taken after the window saw it free, as another workstation would do.
    agendamento(kDiaTexto, 1, QStringLiteral("08:00"), QStringLiteral("DA OUTRA ESTACAO"));

    janela->Edit4->setText(QStringLiteral("DESTA ESTACAO"));
    esperaMensagem(QStringLiteral("Este horário acabou de ser agendado em outra estação.\n"
                                  "O agendamento que está nele é mostrado."));
    // The confirmation must find the slot taken and warn. Then the panel shows the other
    // workstation's booking, and the grid shows it cut to 14 characters.
    janela->ConfirmaClick();

    const auto linhas = agenda();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][QStringLiteral("NOMECLI")], QStringLiteral("DA OUTRA ESTACAO"));
    EXPECT_EQ(janela->PainelAgendamento->title(), QStringLiteral("Ver Agendamento"));
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("DA OUTRA ESTACAO"));
    EXPECT_EQ(celula(*janela, 1, 1), QStringLiteral("DA OUTRA ESTAC"));
}

TEST_F(AgendaTest, AlterarAgendamentoExcluidoPorOutraEstacaoAvisa) {
    agendamento(kDiaTexto, 2, QStringLiteral("10:00"), QStringLiteral("GINA"));
    auto janela = abreAgenda();
    janela->StringGrid1->setCurrentCell(9, 2);
    ASSERT_EQ(janela->PainelAgendamento->title(), QStringLiteral("Ver Agendamento"));
    // The booking on screen is deleted behind the window's back.
    executaSql(bancoAgenda(), QStringLiteral("DELETE FROM AGENDA"));

    janela->Edit6->setText(QStringLiteral("MANICURE"));
    esperaMensagem(QStringLiteral("Este agendamento foi excluído em outra estação.\n"
                                  "Confirme de novo para agendar o horário."));
    // The first confirmation only warns and turns the panel into a new booking, keeping the typed
    // fields. The second one books the slot with MANICURE.
    janela->ConfirmaClick();
    EXPECT_TRUE(agenda().isEmpty());
    EXPECT_EQ(janela->PainelAgendamento->title(), QStringLiteral("Novo Agendamento"));
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("GINA")); // what was typed stays

    janela->ConfirmaClick();
    const auto linhas = agenda();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][QStringLiteral("SERVICO")], QStringLiteral("MANICURE"));
}

// The same for a booking this window has just written: the next confirmation
// changes that booking, never the one another workstation put in its place.
TEST_F(AgendaTest, AgendamentoRecemGravadoTrocadoPorOutraEstacaoNaoSobrescreve) {
    auto janela = abreAgenda();
    janela->StringGrid1->setCurrentCell(9, 2); // 10:00, BEATRIZ: free
    janela->Edit4->setText(QStringLiteral("GINA"));
    // This window books GINA itself and then the row is replaced by HELENA in the same slot. The
    // slot being occupied is not enough: the change must target GINA's booking, which no longer
    // exists.
    janela->ConfirmaClick();
    ASSERT_EQ(janela->PainelAgendamento->title(), QStringLiteral("Ver Agendamento"));
    executaSql(bancoAgenda(), QStringLiteral("DELETE FROM AGENDA"));
    agendamento(kDiaTexto, 2, QStringLiteral("10:00"), QStringLiteral("HELENA"));

    janela->Edit6->setText(QStringLiteral("MANICURE"));
    esperaMensagem(QStringLiteral("Este agendamento foi excluído em outra estação.\n"
                                  "Confirme de novo para agendar o horário."));
    janela->ConfirmaClick();
    const auto linhas = agenda();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][QStringLiteral("NOMECLI")], QStringLiteral("HELENA"));
    EXPECT_TRUE(linhas[0][QStringLiteral("SERVICO")].toString().isEmpty());
}

// The booking on screen was deleted at another workstation and the slot booked
// again for another client: changing "it" must not write over that client.
TEST_F(AgendaTest, AlterarAgendamentoTrocadoPorOutraEstacaoNaoSobrescreve) {
    agendamento(kDiaTexto, 2, QStringLiteral("10:00"), QStringLiteral("GINA"));
    auto janela = abreAgenda();
    janela->StringGrid1->setCurrentCell(9, 2);
    ASSERT_EQ(janela->PainelAgendamento->title(), QStringLiteral("Ver Agendamento"));
    executaSql(bancoAgenda(), QStringLiteral("DELETE FROM AGENDA"));
    agendamento(kDiaTexto, 2, QStringLiteral("10:00"), QStringLiteral("HELENA"));

    janela->Edit6->setText(QStringLiteral("MANICURE"));
    esperaMensagem(QStringLiteral("Este agendamento foi excluído em outra estação.\n"
                                  "Confirme de novo para agendar o horário."));
    // HELENA's row must stay untouched, with the service still empty.
    janela->ConfirmaClick();
    auto linhas = agenda();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][QStringLiteral("NOMECLI")], QStringLiteral("HELENA"));
    EXPECT_TRUE(linhas[0][QStringLiteral("SERVICO")].toString().isEmpty());

    // Confirming again books nothing over her either: the slot is taken.
    esperaMensagem(QStringLiteral("Este horário acabou de ser agendado em outra estação.\n"
                                  "O agendamento que está nele é mostrado."));
    // The panel is now "Novo Agendamento", so confirming tries a new booking. It finds HELENA in
    // the slot, warns, and loads her into the panel.
    janela->ConfirmaClick();
    linhas = agenda();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][QStringLiteral("NOMECLI")], QStringLiteral("HELENA"));
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("HELENA"));
}

// "&Excluir" removes the booking the panel shows, never one another
// workstation put in the slot since (on a free slot, or after deleting it).
TEST_F(AgendaTest, ExcluirNaoApagaOAgendamentoFeitoDepoisPorOutraEstacao) {
    agendamento(kDiaTexto, 1, QStringLiteral("08:00"), QStringLiteral("ANA CLIENTE"));
    auto janela = abreAgenda();

    // The slot is free when chosen and BIA is booked afterwards. Deleting from a "Novo
    // Agendamento" panel must not remove her.
    janela->StringGrid1->setCurrentCell(2, 1); // 08:15: free
    ASSERT_EQ(janela->PainelAgendamento->title(), QStringLiteral("Novo Agendamento"));
    agendamento(kDiaTexto, 1, QStringLiteral("08:15"), QStringLiteral("BIA CLIENTE"));
    janela->ExcluirClick();

    janela->StringGrid1->setCurrentCell(1, 1); // 08:00: ANA
    ASSERT_EQ(janela->Edit4->text(), QStringLiteral("ANA CLIENTE"));
    // ANA is deleted and CIDA booked in the same slot. Deletion must warn that the booking shown
    // is gone and leave CIDA.
    executaSql(bancoAgenda(), QStringLiteral("DELETE FROM AGENDA WHERE HORA = '08:00'"));
    agendamento(kDiaTexto, 1, QStringLiteral("08:00"), QStringLiteral("CIDA CLIENTE"));
    esperaMensagem(QStringLiteral("Este agendamento foi excluído em outra estação."));
    janela->ExcluirClick();

    QStringList restam;
    for (const QVariantMap& l : agenda())
        restam << l[QStringLiteral("NOMECLI")].toString();
    // CIDA at 08:00 sorts before BIA at 08:15. The grid must be refreshed to show both after the
    // two deletions.
    EXPECT_EQ(restam, (QStringList{QStringLiteral("CIDA CLIENTE"), QStringLiteral("BIA CLIENTE")}));
    EXPECT_EQ(celula(*janela, 1, 1), QStringLiteral("CIDA CLIENTE"));
    EXPECT_EQ(celula(*janela, 2, 1), QStringLiteral("BIA CLIENTE"));
}

// The database refusing a change is shown, never taken for done.
TEST_F(AgendaTest, AlteracaoRecusadaPeloBancoMostraOErro) {
    agendamento(kDiaTexto, 1, QStringLiteral("08:00"), QStringLiteral("ANA CLIENTE"));
    // The exception and the BEFORE UPDATE trigger make every UPDATE of AGENDA fail, while inserts
    // still work. Only the change path meets the error.
    executaSql(bancoAgenda(), QStringLiteral("CREATE EXCEPTION AGENDA_FECHADA 'agenda fechada'"));
    executaSql(bancoAgenda(),
               QStringLiteral("CREATE TRIGGER AGENDA_SEM_ALTERACAO FOR AGENDA BEFORE UPDATE AS "
                              "BEGIN EXCEPTION AGENDA_FECHADA; END"));
    auto janela = abreAgenda();
    janela->StringGrid1->setCurrentCell(1, 1);
    ASSERT_EQ(janela->PainelAgendamento->title(), QStringLiteral("Ver Agendamento"));
    janela->Edit4->setText(QStringLiteral("OUTRA CLIENTE"));
    esperaMensagem(QStringLiteral("** Erro no agendamento ** "), QStringLiteral("S"), kAtencao);
    janela->ConfirmaClick();
    EXPECT_EQ(agenda()[0][QStringLiteral("NOMECLI")], QStringLiteral("ANA CLIENTE"));
    // The row keeps ANA CLIENTE, and the field still holds the text typed before the error.
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("OUTRA CLIENTE")); // nothing typed is lost
}

TEST_F(AgendaTest, DuasEstacoesNoMesmoHorarioAoMesmoTempo) {
    const HorarioAgenda horario{kDiaTexto, 1, QStringLiteral("11:00")};
    // prontas counts connected threads. Each thread spins until both are connected, so the two
    // confirmations start as close together as possible.
    std::atomic<int> prontas = 0;
    ResultadoAgendamento resultados[2] = {};
    QString erros[2];
    const auto estacao = [&](int i) {
        // Each thread opens its own named connection to the agenda file, so the two bookings run
        // as two workstations would.
        Connection conexao(QStringLiteral("Estacao%1").arg(i));
        conexao.setDatabase(bancoAgenda());
        if (!conexao.connect()) {
            erros[i] = conexao.lastError();
            return;
        }
        DadosAgendamento dados;
        dados.cliente = QStringLiteral("CLIENTE %1").arg(i);
        ++prontas;
        while (prontas < 2) {
        }
        try {
            resultados[i] = confirmaAgendamento(conexao, horario, dados, true);
        } catch (const DatabaseError& e) {
            erros[i] = e.text();
        }
    };
    std::thread a(estacao, 0);
    std::thread b(estacao, 1);
    a.join();
    b.join();
    EXPECT_TRUE(erros[0].isEmpty()) << erros[0].toStdString();
    EXPECT_TRUE(erros[1].isEmpty()) << erros[1].toStdString();
    // Each comparison counts as 1 or 0, so the sums count how many threads got each result.
    const int agendados = (resultados[0] == ResultadoAgendamento::Agendado) +
                          (resultados[1] == ResultadoAgendamento::Agendado);
    const int recusados = (resultados[0] == ResultadoAgendamento::JaAgendado) +
                          (resultados[1] == ResultadoAgendamento::JaAgendado);
    EXPECT_EQ(agendados, 1);
    EXPECT_EQ(recusados, 1);
    EXPECT_EQ(agenda().size(), 1);
}

// The operator without a mouse: the arrows walk the grid and show each slot in
// the panel, Enter goes into the panel and on to "&C-Confirma ", and Enter on
// the focused button books the slot.
TEST_F(AgendaTest, AgendamentoSoComOTeclado) {
    agendamento(kDiaTexto, 1, QStringLiteral("08:15"), QStringLiteral("ANA CLIENTE"));
    auto janela = abreAgenda();
    mostra(*janela);
    janela->DataAgenda->setDate(kDia);
    QTableWidget* grade = janela->StringGrid1;
    grade->setFocus();
    ASSERT_TRUE(grade->hasFocus());

    // A new grid has no cell chosen: the first arrow lands on its corner.
    for (int tecla : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right})
        pressiona(grade, tecla);
    EXPECT_EQ(janela->LabelHora->text(), QStringLiteral("08:15"));
    EXPECT_EQ(janela->LabelCodigo->text(), QStringLiteral("1"));
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("ANA CLIENTE"));
    EXPECT_EQ(janela->PainelAgendamento->title(), QStringLiteral("Ver Agendamento"));

    pressiona(grade, Qt::Key_Right); // BEATRIZ, 08:15: free
    EXPECT_EQ(janela->LabelCodigo->text(), QStringLiteral("2"));
    EXPECT_EQ(janela->PainelAgendamento->title(), QStringLiteral("Novo Agendamento"));
    EXPECT_TRUE(janela->Edit4->text().isEmpty());

    // Enter on the grid moves focus into the client field. Enter in each field then moves on, and
    // Enter in the note reaches the confirm button.
    pressionaEnter(grade);
    ASSERT_TRUE(janela->Edit4->hasFocus());
    digita(janela->Edit4, QStringLiteral("lia"));
    pressionaEnter(janela->Edit4);
    ASSERT_TRUE(janela->Edit5->hasFocus());
    digita(janela->Edit5, QStringLiteral("3232"));
    pressionaEnter(janela->Edit5);
    digita(janela->Edit6, QStringLiteral("corte"));
    pressionaEnter(janela->Edit6);
    ASSERT_TRUE(janela->Edit1->hasFocus());
    pressionaEnter(janela->Edit1);
    ASSERT_TRUE(janela->BotaoConfirma->hasFocus());
    pressionaEnter(janela->BotaoConfirma);

    const auto linhas = agenda();
    ASSERT_EQ(linhas.size(), 2);
    // ANA, code 1, at 08:15 sorts first, so the new booking is at index 1. "lia" is stored as
    // "LIA".
    EXPECT_EQ(linhas[1][QStringLiteral("NOMECLI")], QStringLiteral("LIA"));
    EXPECT_EQ(linhas[1][QStringLiteral("HORA")], QStringLiteral("08:15"));
    EXPECT_EQ(linhas[1][QStringLiteral("ATENTENDE")].toInt(), 2);
    EXPECT_EQ(linhas[1][QStringLiteral("SERVICO")], QStringLiteral("CORTE"));
    EXPECT_EQ(janela->PainelAgendamento->title(), QStringLiteral("Ver Agendamento"));
    EXPECT_EQ(celula(*janela, 2, 2), QStringLiteral("LIA"));
}

// A booking from the keyboard only: arrows to the slot, Enter into the panel,
// Enter from field to field to "&C-Confirma " and Enter there books once; the
// booked slot's name, chosen again, is typed over.
TEST_F(AgendaTest, AgendaPeloTecladoSoComEnterEDigitandoPorCima) {
    auto janela = abreAgenda();
    mostra(*janela);
    QTableWidget* grade = janela->StringGrid1;
    grade->setFocus(Qt::TabFocusReason);
    // From (1,1), Down goes to 08:15 and Right to column 2, the slot for code 2.
    grade->setCurrentCell(1, 1);
    pressiona(grade, Qt::Key_Down);
    pressiona(grade, Qt::Key_Right);
    ASSERT_EQ(janela->LabelHora->text(), QStringLiteral("08:15"));
    ASSERT_EQ(janela->LabelCodigo->text(), QStringLiteral("2"));

    pressionaEnter(grade);
    ASSERT_EQ(QApplication::focusWidget(), janela->Edit4);
    digita(janela->Edit4, QStringLiteral("MARIA"));
    pressionaEnter(janela->Edit4);
    ASSERT_EQ(QApplication::focusWidget(), janela->Edit5);
    digita(janela->Edit5, QStringLiteral("3232-1000"));
    pressionaEnter(janela->Edit5);
    digita(janela->Edit6, QStringLiteral("ESCOVA"));
    pressionaEnter(janela->Edit6);
    pressionaEnter(janela->Edit1);
    ASSERT_EQ(QApplication::focusWidget(), janela->BotaoConfirma);
    pressionaEnter(janela->BotaoConfirma);

    auto linhas = agenda();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas.first()[QStringLiteral("NOMECLI")], QStringLiteral("MARIA"));
    EXPECT_EQ(linhas.first()[QStringLiteral("SERVICO")], QStringLiteral("ESCOVA"));

    grade->setFocus(Qt::TabFocusReason);
    // Up then Down returns to the same cell, which reselects it so the panel reads MARIA from the
    // table.
    pressiona(grade, Qt::Key_Up);
    pressiona(grade, Qt::Key_Down);
    ASSERT_EQ(janela->Edit4->text(), QStringLiteral("MARIA"));
    pressionaEnter(grade);
    // Entering the field by Enter lets typing replace the name. It ends as "JULIANA", not
    // "MARIAJULIANA".
    digita(janela->Edit4, QStringLiteral("JULIANA"));
    EXPECT_EQ(janela->Edit4->text(), QStringLiteral("JULIANA"));
    // Enter through each field and the button updates the one row. The phone, untouched, keeps its
    // stored value.
    for (QWidget* campo :
         {static_cast<QWidget*>(janela->Edit4), static_cast<QWidget*>(janela->Edit5),
          static_cast<QWidget*>(janela->Edit6), static_cast<QWidget*>(janela->Edit1),
          static_cast<QWidget*>(janela->BotaoConfirma)})
        pressionaEnter(campo);
    linhas = agenda();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas.first()[QStringLiteral("NOMECLI")], QStringLiteral("JULIANA"));
    EXPECT_EQ(linhas.first()[QStringLiteral("FONE")], QStringLiteral("3232-1000"));

    // Esc on the grid closes the window.
    pressionaEsc(grade);
    EXPECT_FALSE(janela->isVisible());
}
