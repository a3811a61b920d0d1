/*
 * Turns texts and codes of biddings and contracts into numeric codes by looking them up in
 * constant tables, and builds the filter expression and the typed numbers. The lookups compare
 * whole upper-cased texts, so a table entry must itself be in upper case to be found. Romano links
 * two of the rules: TipoProcesso matches its numerals against an article text and MotivoRescisao
 * writes them into one. No state is kept between calls, and NormalizaNumero is the one function
 * here that raises an error itself.
 */
#include "court/client/consultation/RegrasConsulta.h"

#include "foundation/data/ClientDataSet.h"
#include "foundation/utils/Rotinas.h"
#include "platform/Errors.h"

#include <utility>

namespace RegrasConsulta {

namespace {

// Codigo is the result; any one of Codigos, or the exact Descricao, selects the row.
struct TModalidade {
    int Codigo;
    QStringList Codigos;
    QString Descricao;
};

// First match wins, in this order.
const TModalidade kModalidades[] = {
    {1, {QStringLiteral("CCO2"), QStringLiteral("CCO5")}, QStringLiteral("CONVITE")},
    {2, {QStringLiteral("TOM3"), QStringLiteral("TOM6")}, QStringLiteral("TOMADA DE PREÇOS")},
    {3, {QStringLiteral("CON4"), QStringLiteral("CON7")}, QStringLiteral("CONCORRÊNCIA")},
    {5, {QStringLiteral("PP01")}, QStringLiteral("PREGÃO PRESENCIAL")},
    {6, {QStringLiteral("PE01")}, QStringLiteral("PREGÃO ELETRÔNICO")},
    {7, {QStringLiteral("LEIL")}, QStringLiteral("LEILÃO")},
    {4, {QStringLiteral("CS01")}, QStringLiteral("CONCURSO")},
};

// Whole texts are compared, so each "GLOBAL" variant needs a row of its own, and several texts may
// share a code. The entries are spelled without accents.
const std::pair<const char *, int> kCriterios[] = {
    {"MENOR PRECO UNITARIO", 3},   {"MENOR PRECO GLOBAL", 1},    {"MELHOR TECNICA", 6},
    {"MELHOR TECNICA GLOBAL", 6},  {"TECNICA E PRECO", 7},       {"TECNICA E PRECO GLOBAL", 7},
    {"MAIOR DESCONTO", 4},         {"MAIOR DESCONTO GLOBAL", 4}, {"MENOR ACRESCIMO", 4},
    {"MENOR ACRESCIMO GLOBAL", 4}, {"MAIOR PRECO UNITARIO", 8},  {"MAIOR PRECO GLOBAL", 8},
};

// These entries carry accents, so they are read as UTF-8 before comparing.
const std::pair<const char *, int> kRegimes[] = {
    {"EMPREITADA POR PREÇO GLOBAL", 1},
    {"EMPREITADA POR PREÇO UNITÁRIO", 2},
    {"EMPREITADA INTEGRAL", 3},
    {"TAREFA", 4},
    {"EXECUÇÃO DIRETA", 5},
};

// Incisos of Art. 24 the court gives a process type of their own (type = inciso + 4).
const int kIncisos[] = {1,  2,  3,  4,  5,  7,  8,  10, 11, 12, 14, 15, 16,
                        17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 30, 31};

const char *const kTiposRescisao[] = {
    "Art. 79, inciso I, Lei 8.666/93 (unilateral)",
    "Art. 79, inciso II, Lei 8.666/93 (amigável)",
    "Art. 79, inciso III, Lei 8.666/93 (judicial)",
};

QString Maiusculas(const QString &s) {
    return s.trimmed().toUpper();
}

} // namespace

// A row matches by code or by description, so the table order decides when the two disagree:
// "PP01" with the description "CONVITE" gives 1, because that row is reached before the one of
// code 5. No match gives 0, not the -1 of the other lookups.
int CodModalidade(const QString &modlic, const QString &descricao) {
    const QString cod = Maiusculas(modlic), desc = Maiusculas(descricao);
    for (const TModalidade &m : kModalidades)
        if (m.Codigos.contains(cod) || desc == m.Descricao)
            return m.Codigo;
    return 0;
}

// Blanks around the text and its case do not matter: " menor preco global " gives 1.
int CriterioJulgamento(const QString &discr7) {
    const QString d = Maiusculas(discr7);
    for (const auto &[texto, codigo] : kCriterios)
        if (d == QString::fromUtf8(texto))
            return codigo;
    return -1;
}

int RegimeExecucao(const QString &execucao) {
    const QString e = Maiusculas(execucao);
    for (const auto &[texto, codigo] : kRegimes)
        if (e == QString::fromUtf8(texto))
            return codigo;
    return -1;
}

// The first matching rule wins. For an unenforceable procurement a blank public call counts as "N"
// and gives 2. A dispensation with a public call gives 3 before its article is looked at.
int TipoProcesso(const QString &modlic, const QString &descricao, const QString &chamadaPub,
                 const QString &artigoInciso) {
    const QString cod = Maiusculas(modlic), desc = Maiusculas(descricao), chamada = Maiusculas(chamadaPub);
    const bool inexigibilidade = cod == u"IN01" || desc == u"INEXIGIBILIDADE";
    const bool dispensa = cod == u"DI01" || cod == u"DI02" || desc == u"DISPENSA";
    if (inexigibilidade && chamada == u"S")
        return 1;
    if (inexigibilidade && (chamada == u"N" || chamada.isEmpty()))
        return 2;
    if (dispensa && chamada == u"S")
        return 3;
    if (dispensa) {
        const QString artigo = artigoInciso.toUpper();
        // "Art. 24, inciso IV" leaves the numeral "IV", which is inciso 4 and gives type 8. The
        // whole rest of the text must equal the numeral, and an inciso missing from kIncisos, such
        // as VI, ends in -1.
        const QString prefixo = QStringLiteral("ART. 24, INCISO ");
        if (artigo.startsWith(prefixo)) {
            const QString numeral = artigo.mid(prefixo.size());
            for (int inciso : kIncisos)
                if (numeral == Romano(inciso))
                    return inciso + 4;
        }
    }
    return -1;
}

// Tens are written as repeated X, which holds up to 39; 40 would need XL. So 27 gives "XX" +
// "VII", and for 30 the units part is empty.
QString Romano(int n) {
    if (n < 1 || n > 39)
        return {};
    static const char *const unidades[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    return QString(n / 10, QLatin1Char('X')) + QString::fromLatin1(unidades[n % 10]);
}

// Code 12 gives "Art. 78, inciso XII, Lei 8.666/93".
QString MotivoRescisao(int codigo) {
    if (codigo < 1 || codigo > 18)
        return {};
    return QStringLiteral("Art. 78, inciso %1, Lei 8.666/93").arg(Romano(codigo));
}

// The range test also guards the table index, which is the code minus one.
QString TipoRescisao(int codigo) {
    if (codigo < 1 || codigo > 3)
        return {};
    return QString::fromUtf8(kTiposRescisao[codigo - 1]);
}

QString SimNao(const QString &valor) {
    return valor.trimmed().toUpper() == u"TRUE" ? QStringLiteral("Sim") : QStringLiteral("Não");
}

// With 4 digits, "12  /23" yields "12" from the first four characters, skips the separator at
// position 4 and gives "0012/23". The separator itself is not checked.
QString NormalizaNumero(const QString &texto, int digitos) {
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == u"/")
        return texto;
    // By position in the box: blanks before the number do not move the year.
    const QString numero = SomenteNumeros(texto.left(digitos));
    if (numero.isEmpty())
        throw EZuvError(QStringLiteral("'%1' não é um número válido.").arg(texto.left(digitos).trimmed()));
    const QString ano = texto.mid(digitos + 1, 2).trimmed();
    // The slash is written even without a year, giving "0012/"; a one-character year is padded,
    // "5" to "05".
    QString r = QStringLiteral("%1/").arg(numero.toLongLong(), digitos, 10, QLatin1Char('0'));
    if (!ano.isEmpty())
        r += ano.rightJustified(2, QLatin1Char('0'));
    return r;
}

// Joins the conditions with AND and returns an empty text when there are none. With Situacao 0,
// Ano "2022", Empresa "3" and both columns present it gives "DTENVIO_TCE IS NULL AND exercicio =
// 2022 AND EMPRESA = 3". The sent condition is added without consulting campos, so a list filtered
// by it must have DTENVIO_TCE.
QString MontaFiltro(const TFiltroConsulta &f, const QStringList &campos) {
    auto tem = [&](const char *campo) {
        return campos.contains(QString::fromLatin1(campo), Qt::CaseInsensitive);
    };
    // A box holding just the slash counts as blank, as in NormalizaNumero.
    auto preenchido = [](const QString &s) {
        const QString t = s.trimmed();
        return !t.isEmpty() && t != u"/";
    };
    QStringList c;
    if (f.Situacao == 0)
        c << QStringLiteral("DTENVIO_TCE IS NULL");
    else if (f.Situacao == 1)
        c << QStringLiteral("DTENVIO_TCE IS NOT NULL");
    const int ano = f.Ano.trimmed().toInt();
    // The year picks the column: before 2023 the code is sought in CONTRATO, and only for kinds 3,
    // 5, 6 and 7; from 2023 on it is sought in PEDIDO for any kind. A blank year reads as 0 and so
    // takes the CONTRATO side.
    if (preenchido(f.Codigo)) {
        const QString padrao = QuotedFilterStr(QLatin1Char('%') + f.Codigo.trimmed() + QLatin1Char('%'));
        if (ano < 2023 && (f.Tipo == 3 || f.Tipo == 5 || f.Tipo == 6 || f.Tipo == 7) && tem("CONTRATO"))
            c << QStringLiteral("CONTRATO like ") + padrao;
        else if (ano >= 2023 && tem("PEDIDO"))
            c << QStringLiteral("PEDIDO like ") + padrao;
    }
    if ((f.Tipo == 6 || f.Tipo == 7) && preenchido(f.Termo) && tem("TERMO"))
        c << QStringLiteral("TERMO = ") + QuotedFilterStr(f.Termo.trimmed());
    if (preenchido(f.Licitacao) && tem("PROCLIC"))
        c << QStringLiteral("PROCLIC = ") + QuotedFilterStr(f.Licitacao);
    // Kind 6 gets no year condition, though its year still picks the column for the code above.
    if (!f.Ano.trimmed().isEmpty() && f.Tipo != 6 && tem("EXERCICIO"))
        c << QStringLiteral("exercicio = ") + QString::number(ano);
    if (!f.Empresa.trimmed().isEmpty() && tem("EMPRESA"))
        c << QStringLiteral("EMPRESA = ") + QString::number(f.Empresa.trimmed().toInt());
    return c.join(QStringLiteral(" AND "));
}

// Fields are taken by position, and one past the end of the list reads as empty, so a short list
// is accepted. "3 - X;2023;05;" gives Empresa "3" (the part before the first hyphen), Ano "2023"
// and Mes 5, with the rest blank.
TFiltroManutencao TFiltroManutencao::Ler(const QString &listaFiltro) {
    const QStringList p = listaFiltro.split(QLatin1Char(';'));
    auto campo = [&](int i) { return p.value(i).trimmed(); };
    TFiltroManutencao f;
    f.Empresa = campo(0).section(QLatin1Char('-'), 0, 0).trimmed();
    f.Ano = SomenteNumeros(campo(1));
    f.Mes = SomenteNumeros(campo(2)).toInt();
    f.Licitacao = campo(3);
    f.Contrato = campo(4);
    f.Termo = campo(5);
    f.Pedido = campo(6);
    f.Empenho = SomenteNumeros(campo(7));
    return f;
}

} // namespace RegrasConsulta
