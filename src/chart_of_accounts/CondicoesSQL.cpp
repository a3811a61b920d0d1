/*
 * Turns small pieces of text into SQL conditions and returns them as strings; no database is
 * touched here. TAlias checks its name once, on construction, and then prefixes it to the columns,
 * while the other builders put column names and patterns into the text as they receive them. Like
 * is the base of the pattern builders, and Juntar does the joining for E and Ou, so groups nest by
 * passing one result to another.
 */
#include "chart_of_accounts/CondicoesSQL.h"

#include "platform/Errors.h"

#include <QRegularExpression>

namespace pcasp {

TAlias::TAlias(const QString &alias) : m_alias(alias.trimmed()) {
    // The alias is trimmed before this test, so one made only of blanks counts as no alias and
    // does not raise.
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!m_alias.isEmpty() && !identificador.match(m_alias).hasMatch())
        throw EArgumentException(QStringLiteral("Apelido de tabela inválido: \"%1\".").arg(alias));
}

QString TAlias::operator()(const QString &coluna) const {
    return m_alias.isEmpty() ? coluna : m_alias + QLatin1Char('.') + coluna;
}

namespace {
QString Juntar(const QStringList &partes, const QString &sep) {
    QStringList p;
    for (const QString &x : partes)
        if (!x.isEmpty())
            p << x;
    if (p.size() == 1)
        return p.first();
    // Parts "a", "" and "b" with " OR " give "(a OR b)". With nothing left the result is a null
    // string, which an enclosing E or Ou drops in turn.
    return p.isEmpty() ? QString() : QStringLiteral("(") + p.join(sep) + QStringLiteral(")");
}
} // namespace

QString E(const QStringList &partes) {
    return Juntar(partes, QStringLiteral(" AND "));
}

QString Ou(const QStringList &partes) {
    return Juntar(partes, QStringLiteral(" OR "));
}

QString Par(const QString &x) {
    return QStringLiteral("(") + x + QStringLiteral(")");
}

QString Like(const QString &coluna, const QString &padrao) {
    return coluna + QStringLiteral(" LIKE '") + padrao + QLatin1Char('\'');
}

QString LikeAlgum(const QString &coluna, const QStringList &padroes) {
    QStringList p;
    for (const QString &x : padroes)
        p << Like(coluna, x);
    // Going through Ou means no patterns give an empty text, not a false condition.
    return Ou(p);
}

QStringList Likes(const QString &coluna, const QStringList &padroes) {
    QStringList r;
    for (const QString &p : padroes)
        r << Like(coluna, p);
    return r;
}

QStringList Fontes(std::initializer_list<const char *> codigos, const QString &prefixo) {
    QStringList r;
    for (const char *c : codigos)
        r << prefixo + QString::fromLatin1(c) + QLatin1Char('%');
    return r;
}

QString VinculoCovid(const TAlias &a) {
    return QStringLiteral("exists (select z.vingrupo from vincodigo z where z.vingrupo = ") +
           a(QStringLiteral("vingrupo")) + QStringLiteral(" and z.vincodigo = ") +
           a(QStringLiteral("vincodigo")) + QStringLiteral(" and upper(filtropadrao) = 'COVID19')");
}

QString EventoCovid(const TAlias &a) {
    return QStringLiteral("exists(select zX.evgrupo from evcodigo zX where zX.evgrupo = ") +
           a(QStringLiteral("evgrupo")) + QStringLiteral(" and zX.evcodigo = ") +
           a(QStringLiteral("evcodigo")) + QStringLiteral(" and upper(zX.filtropadrao) = 'COVID19')");
}

} // namespace pcasp
