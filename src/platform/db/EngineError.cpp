/*
 * Turns the database engine's error text into a Portuguese sentence for the operator.
 * explainEngineError keeps only the last line of the text and maps lock and conflict wording to
 * busyDataText(). Otherwise it asks sentence() to match that line against known phrases and puts
 * the engine line under the sentence. sentence() takes the file from the engine text and falls
 * back to the caller's subject; a line it does not recognise yields an empty string, which
 * operatorText replaces with the caller's fallback. Matching is case-insensitive substring search,
 * so the order of the checks decides which message wins.
 */
#include "platform/db/EngineError.h"

#include <QRegularExpression>

namespace {

// Case-insensitive substring test that every classification here rests on, so a phrase matches
// anywhere in the line, e.g. "Permission denied" inside a longer system message.
bool mentions(const QString& text, const char* words) {
    return text.contains(QLatin1String(words), Qt::CaseInsensitive);
}

// The first quoted name after `before` in the engine's text: the file of an
// I/O error ("for file \"/x/y.fdb\""), the host of a network error.
QString quotedAfter(const QString& text, const char* before) {
    // The prefix is escaped so it matches literally, \s* allows any spacing before the opening
    // quote, and the capture stops at the next double quote. For the text: network request to host
    // "srv" and the prefix "to host", the result is srv; no match gives an empty string.
    const QRegularExpression pattern(QRegularExpression::escape(QLatin1String(before)) +
                                     QStringLiteral("\\s*\"([^\"]*)\""));
    return pattern.match(text).captured(1);
}

// " (subject)", or nothing without a subject.
QString inParentheses(const QString& subject) {
    // Lets a message take an optional subject: "CLIENTES" gives " (CLIENTES)", and an empty
    // subject adds nothing, so the sentence reads cleanly either way.
    return subject.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(subject);
}

// Returns the sentence for the first phrase family the engine line matches, or an empty string
// when none does; the checks run top to bottom and the first match decides.
QString sentence(const QString& engine, const QString& subject) {
    // The file named in the message: the quoted name after "for file", else the word after "access
    // to database", else the caller's subject.
    const QString file = [&] {
        const QString quoted = quotedAfter(engine, "for file");
        if (!quoted.isEmpty())
            return quoted;
        // "no permission for read-write access to database /x/y.fdb"
        static const QRegularExpression database(QStringLiteral("access to database (\\S+)"));
        const QString named = database.match(engine).captured(1);
        return named.isEmpty() ? subject : named;
    }();

    // A file held by another engine instance gets this message even if the line also carries
    // wording tested further down.
    if (mentions(engine, "already opened with engine instance") ||
        mentions(engine, "database is in use"))
        return QStringLiteral(
                   "O banco de dados %1 já está aberto por outra cópia do programa ou por um "
                   "servidor Firebird neste computador. Feche a outra cópia e tente outra vez; "
                   "para usar os mesmos bancos em várias estações, abra-os pelo servidor "
                   "(configure o endereço do servidor em todas as estações).")
            .arg(file);
    if (mentions(engine, "No such file or directory") ||
        mentions(engine, "The system cannot find the file"))
        return QStringLiteral("O banco de dados %1 não foi encontrado. Verifique se o arquivo "
                              "está na pasta de dados e se o endereço do servidor está certo.")
            .arg(file);
    // Read-only wording is tested before the general "Permission denied" check below, so a line
    // carrying both gets the read-only advice.
    if (mentions(engine, "no permission for read-write access") ||
        mentions(engine, "read-only database") || mentions(engine, "Read-only file system"))
        return QStringLiteral(
                   "O banco de dados %1 está somente para leitura: nada pode ser gravado nele. "
                   "Dê permissão de gravação ao arquivo (e à sua pasta) e abra o programa outra "
                   "vez.")
            .arg(file);
    if (mentions(engine, "Permission denied") || mentions(engine, "Access is denied"))
        return QStringLiteral("O programa não tem permissão para abrir o banco de dados %1. Dê "
                              "permissão de leitura e gravação ao arquivo (e à sua pasta) e abra "
                              "o programa outra vez.")
            .arg(file);
    // For a network failure the server, not the file, goes into the message: the quoted host after
    // "to host", else the subject.
    if (mentions(engine, "Unable to complete network request")) {
        const QString host = quotedAfter(engine, "to host");
        return QStringLiteral("O servidor %1 não respondeu. Verifique se o computador do servidor "
                              "está ligado, se o Firebird está em funcionamento nele e se a rede "
                              "desta estação chega até ele; depois tente outra vez.")
            .arg(host.isEmpty() ? subject : host);
    }
    // With subject "CLIENTES" the text reads "...comporta (CLIENTES). Nada foi gravado...";
    // without one, the parentheses are left out.
    if (mentions(engine, "string right truncation"))
        return QStringLiteral("Um texto é maior do que o campo comporta%1. Nada foi gravado: "
                              "encurte o texto e grave outra vez.")
            .arg(inParentheses(subject));
    // Checked after the truncation of a text, which the engine reports under the
    // same "arithmetic exception" heading.
    if (mentions(engine, "numeric value is out of range") || mentions(engine, "numeric overflow") ||
        mentions(engine, "Integer overflow"))
        return QStringLiteral("Um número é maior do que o campo comporta%1. Nada foi gravado: "
                              "corrija o valor e grave outra vez.")
            .arg(inParentheses(subject));
    // No known phrase: the empty result tells explainEngineError there is no explanation.
    return {};
}

// Each of these four phrases gets the same treatment: all of them lead to busyDataText().
bool isConflict(const QString& engine) {
    return mentions(engine, "update conflicts") || mentions(engine, "deadlock") ||
           mentions(engine, "lock conflict") || mentions(engine, "lock time-out");
}

} // namespace

// Also acts as a marker: explainEngineError returns this exact text unchanged, so a busy message
// passed through it again stays as it is.
QString busyDataText() {
    return QStringLiteral("Outra estação está usando os mesmos dados neste momento: nada foi "
                          "gravado. Aguarde alguns segundos e tente outra vez.");
}

QString explainEngineError(const QString& engineText, const QString& subject) {
    // The engine's text is the last line of a text already explained.
    const QString engine = engineText.section(QLatin1Char('\n'), -1).trimmed();
    if (engine.isEmpty())
        return {};
    // The busy text is a single line, so it survives the last-line split whole and comes back
    // unchanged.
    if (engine == busyDataText())
        return engine;
    // The engine's words about another transaction (transaction numbers, the
    // lock) tell the operator nothing the sentence does not.
    if (isConflict(engine))
        return busyDataText();
    const QString said = sentence(engine, subject);
    // Sentence first, then the engine's own line for support; an empty result when no sentence
    // matched.
    return said.isEmpty() ? QString() : said + QLatin1Char('\n') + engine;
}

// For callers that must always show something: the fallback takes the place of an empty
// explanation.
QString operatorText(const QString& engineText, const QString& subject, const QString& fallback) {
    const QString explained = explainEngineError(engineText, subject);
    return explained.isEmpty() ? fallback : explained;
}
