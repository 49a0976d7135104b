/*
 * Turns a filter text into a SQL condition with ? placeholders. The constructor tokenizes the
 * whole text first. parse() then runs a recursive-descent grammar: OR over AND, AND over NOT and
 * parentheses, and those over comparisons. It builds the SQL string and appends each bound value
 * to the params list in the order the placeholders appear. Column names go through the caller's
 * lookup, which supplies the SQL name and the type used to convert the literal. Any lexical or
 * grammar error throws DatabaseError with the reason and the whole filter text.
 */
#include "platform/db/Filter.h"

#include "platform/db/DatabaseError.h"

#include <QList>

namespace {

enum class Tok { End, Ident, String, Number, Op, LParen, RParen };

struct Token {
    Tok kind = Tok::End;
    QString text;
    int pos = 0;
};

class Parser {
public:
    Parser(const QString& text,
           const std::function<std::optional<FilterColumn>(const QString&)>& column)
        : m_text(text), m_column(column) {
        tokenize();
    }

    // A token left over after a complete expression, as in "A = '1' B", is an error rather than
    // being ignored.
    SqlCondition parse() {
        SqlCondition c;
        c.sql = expression(c.params);
        if (peek().kind != Tok::End)
            fail(QStringLiteral("texto inesperado '%1'").arg(peek().text));
        return c;
    }

private:
    [[noreturn]] void fail(const QString& why) const {
        throw DatabaseError(QStringLiteral("Filtro inválido (%1): %2").arg(why, m_text));
    }

    // Builds the whole token list up front and closes it with an End token placed at the text's
    // length.
    void tokenize() {
        const QString& s = m_text;
        int i = 0;
        while (i < s.size()) {
            const QChar c = s[i];
            if (c.isSpace()) {
                ++i;
                continue;
            }
            Token t;
            t.pos = i;
            // Quoted text: a doubled quote inside is one literal quote ('O''HARA' gives O'HARA);
            // reaching the end without a closing quote throws.
            if (c == u'\'') {
                QString v;
                ++i;
                bool closed = false;
                while (i < s.size()) {
                    if (s[i] == u'\'') {
                        if (i + 1 < s.size() && s[i + 1] == u'\'') {
                            v += u'\'';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    v += s[i++];
                }
                if (!closed)
                    fail(QStringLiteral("aspa sem fechamento"));
                t.kind = Tok::String;
                t.text = v;
            } else if (c.isLetter() || c == u'_') {
                int j = i;
                while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == u'_' || s[j] == u'$'))
                    ++j;
                t.kind = Tok::Ident;
                t.text = s.mid(i, j - i);
                i = j;
            } else if (c.isDigit() ||
                       ((c == u'-' || c == u'+') && i + 1 < s.size() && s[i + 1].isDigit())) {
                int j = i + 1;
                while (j < s.size() && (s[j].isDigit() || s[j] == u'.' || s[j] == u','))
                    ++j;
                t.kind = Tok::Number;
                t.text = s.mid(i, j - i);
                i = j;
            } else if (c == u'(' || c == u')') {
                t.kind = c == u'(' ? Tok::LParen : Tok::RParen;
                t.text = c;
                ++i;
            } else if (c == u'=' || c == u'<' || c == u'>' || c == u'!') {
                QString op = c;
                if (i + 1 < s.size()) {
                    const QChar d = s[i + 1];
                    if ((c == u'<' && (d == u'>' || d == u'=')) || (c == u'>' && d == u'=') ||
                        (c == u'!' && d == u'='))
                        op += d;
                }
                if (op == u"!")
                    fail(QStringLiteral("operador '!'"));
                t.kind = Tok::Op;
                t.text = op == u"!=" ? QStringLiteral("<>") : op;
                i += int(op.size());
            } else {
                fail(QStringLiteral("caractere '%1'").arg(c));
            }
            m_tokens << t;
        }
        m_tokens << Token{Tok::End, QString(), int(s.size())};
    }

    const Token& peek() const { return m_tokens[m_pos]; }
    Token take() { return m_tokens[m_pos++]; }
    bool keyword(const char* word) const {
        return peek().kind == Tok::Ident &&
               peek().text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    // OR binds loosest, then AND: "A or B and C" becomes "A OR B AND C", which SQL groups the same
    // way.
    QString expression(QVariantList& params) {
        QString sql = conjunction(params);
        while (keyword("OR")) {
            take();
            sql += QStringLiteral(" OR ") + conjunction(params);
        }
        return sql;
    }

    QString conjunction(QVariantList& params) {
        QString sql = factor(params);
        while (keyword("AND")) {
            take();
            sql += QStringLiteral(" AND ") + factor(params);
        }
        return sql;
    }

    // NOT applies to one factor only, and parentheses are copied into the SQL so the grouping
    // survives as written.
    QString factor(QVariantList& params) {
        if (keyword("NOT")) {
            take();
            return QStringLiteral("NOT ") + factor(params);
        }
        if (peek().kind == Tok::LParen) {
            take();
            const QString inner = expression(params);
            if (peek().kind != Tok::RParen)
                fail(QStringLiteral("falta ')'"));
            take();
            return u'(' + inner + u')';
        }
        return comparison(params);
    }

    // Both NULL and ISNULL count as the null word, in any case.
    bool isNullWord(const Token& t) const {
        return t.kind == Tok::Ident && (t.text.compare(u"NULL", Qt::CaseInsensitive) == 0 ||
                                        t.text.compare(u"ISNULL", Qt::CaseInsensitive) == 0);
    }

    // The caller's lookup decides which names exist; Memo, Blob and Unknown columns are refused.
    FilterColumn columnOf(const Token& t) const {
        if (t.kind != Tok::Ident)
            fail(QStringLiteral("esperava o nome de um campo em '%1'").arg(t.text));
        const auto c = m_column(t.text);
        if (!c)
            fail(QStringLiteral("campo '%1' não existe").arg(t.text));
        if (c->type == FieldType::Memo || c->type == FieldType::Blob ||
            c->type == FieldType::Unknown)
            fail(QStringLiteral("o campo '%1' não pode ser filtrado").arg(t.text));
        return *c;
    }

    // Writes the name as a delimited identifier, doubling any inner double quote, so the
    // database's own spelling is used exactly.
    static QString quoted(const QString& name) {
        QString n = name;
        n.replace(u'"', QStringLiteral("\"\""));
        return u'"' + n + u'"';
    }

    // Converts the literal to the column's type. A failed conversion gives a null QVariant, e.g.
    // 'abc' against an Integer column binds NULL.
    static QVariant valueFor(const QString& literal, FieldType type) {
        switch (type) {
        case FieldType::Integer: {
            const auto n = values::parseInteger(literal);
            return n ? QVariant(*n) : QVariant();
        }
        case FieldType::Float: {
            // Amounts reach filter texts written with a decimal point ('12.500');
            // a comma form is accepted too.
            bool ok = false;
            const double d = literal.trimmed().toDouble(&ok);
            if (ok)
                return QVariant(d);
            const auto p = values::parseNumber(literal);
            return p ? QVariant(*p) : QVariant();
        }
        case FieldType::Date: {
            const auto d = values::parseSqlDate(literal);
            return d ? QVariant(*d) : QVariant();
        }
        // A date-time column compares against midnight of the given date, so DATA = '12/01/26'
        // matches only rows stamped exactly 00:00 on that day.
        case FieldType::DateTime: {
            const auto d = values::parseSqlDate(literal);
            return d ? QVariant(d->startOfDay()) : QVariant();
        }
        case FieldType::Time: {
            const auto t = values::toFieldType(QVariant(literal), FieldType::Time);
            return t ? *t : QVariant();
        }
        // Text and other column types bind the literal unchanged.
        default:
            return QVariant(literal);
        }
    }

    // Handles three forms: column IS [NOT] NULL, column op NULL, and column op value with the
    // value bound as a parameter.
    QString comparison(QVariantList& params) {
        Token left = take();
        // IS [NOT] NULL
        if (keyword("IS")) {
            const FilterColumn c = columnOf(left);
            take();
            bool negated = false;
            if (keyword("NOT")) {
                take();
                negated = true;
            }
            if (!isNullWord(peek()))
                fail(QStringLiteral("esperava NULL depois de IS"));
            take();
            return quoted(c.sqlName) +
                   (negated ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL"));
        }
        if (peek().kind != Tok::Op)
            fail(QStringLiteral("esperava um operador depois de '%1'").arg(left.text));
        QString op = take().text;
        Token right = take();
        // 'x' = CAMPO is the same as CAMPO = 'x'.
        if (left.kind != Tok::Ident && right.kind == Tok::Ident && !isNullWord(right)) {
            std::swap(left, right);
            // The operator is mirrored when the sides swap: '5' < CAMPO becomes CAMPO > '5'; = and
            // <> stay as they are.
            if (op == u"<")
                op = QStringLiteral(">");
            else if (op == u">")
                op = QStringLiteral("<");
            else if (op == u"<=")
                op = QStringLiteral(">=");
            else if (op == u">=")
                op = QStringLiteral("<=");
        }
        const FilterColumn c = columnOf(left);
        // = NULL and <> NULL become IS NULL and IS NOT NULL. Any ordering comparison against NULL
        // becomes the always-false "1 = 0", which binds no parameter.
        if (isNullWord(right)) {
            if (op == u"=")
                return quoted(c.sqlName) + QStringLiteral(" IS NULL");
            if (op == u"<>")
                return quoted(c.sqlName) + QStringLiteral(" IS NOT NULL");
            return QStringLiteral("1 = 0");
        }
        if (right.kind != Tok::String && right.kind != Tok::Number)
            fail(QStringLiteral("esperava um valor depois de '%1 %2'").arg(left.text, op));
        // The value is pushed just before its ? is written, which keeps params in placeholder
        // order.
        params << valueFor(right.text, c.type);
        return quoted(c.sqlName) + u' ' + op + QStringLiteral(" ?");
    }

    QString m_text;
    // Held by reference: the lookup must outlive the Parser, and filterToSql only uses the Parser
    // within its own call.
    const std::function<std::optional<FilterColumn>(const QString&)>& m_column;
    QList<Token> m_tokens;
    int m_pos = 0;
};

} // namespace

SqlCondition filterToSql(const QString& text,
                         const std::function<std::optional<FilterColumn>(const QString&)>& column) {
    // Blank text gives an empty condition with no SQL and no params, and never calls the lookup.
    if (text.trimmed().isEmpty())
        return {};
    return Parser(text, column).parse();
}
