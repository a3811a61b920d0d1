/*
 * Fills four rule tables of the chart database: the states, the expense categories, the revenue
 * accounts and the counterparts of one event. A single exercise set in the entry function drives
 * the last three, and the counterparts are stored under the year before it. Some rules are stored
 * as pieces of SQL text with a marker where the account belongs, next to the account that goes
 * with them. Everything is a plain INSERT with no look at what is already there, so the routine
 * expects tables that do not yet hold these rows.
 */
#include "DemoComum.h"

namespace demo {

namespace {
void Estados(TFDConnection &c) {
    // State, standard revenue, expense and plan tables, first exercise of the chart. GO's row comes with
    // the suite's base rows; the states with lists of their own keep their own tables.
    const char *const estados[][5] = {
        {"AC", "N", "S", "S", "2015"}, {"AL", "N", "N", "N", "2014"}, {"AM", "S", "S", "S", "2015"},
        {"AP", "S", "S", "S", "2015"}, {"BA", "N", "S", "S", "2014"}, {"CE", "N", "S", "S", "2015"},
        {"DF", "S", "S", "S", "2015"}, {"ES", "S", "S", "S", "2015"}, {"MA", "S", "S", "S", "2015"},
        {"MG", "S", "S", "N", "2015"}, {"MS", "N", "S", "N", "2015"}, {"MT", "N", "N", "N", "2014"},
        {"PA", "N", "N", "N", "2015"}, {"PB", "S", "S", "N", "2014"}, {"PE", "S", "S", "N", "2014"},
        {"PI", "S", "S", "N", "2014"}, {"PR", "N", "N", "N", "2013"}, {"RJ", "S", "S", "S", "2015"},
        {"RN", "N", "S", "S", "2015"}, {"RO", "N", "N", "N", "2014"}, {"RR", "S", "S", "N", "2014"},
        {"RS", "N", "N", "N", "2013"}, {"SC", "S", "S", "S", "2015"}, {"SE", "S", "S", "S", "2015"},
        {"SP", "S", "S", "S", "2014"}, {"TO", "N", "N", "N", "2014"}};
    // The columns are taken by position, so the order inside each row matters: AC, with N, S, S
    // and 2015, has a revenue table of its own, uses the standard expense and plan tables and
    // starts in 2015. The list has 26 rows, and GO makes 27.
    for (const auto &e : estados)
        c.ExecSQL(
            QStringLiteral("INSERT INTO ESTADOS_PCASP (UF, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, "
                           "UTILIZA_PLANO_PADRAO, EXERC_INICIAL) VALUES (:UF, :R, :D, :P, :E)"),
            {{QStringLiteral("UF"), e[0]},
             {QStringLiteral("R"), e[1]},
             {QStringLiteral("D"), e[2]},
             {QStringLiteral("P"), e[3]},
             {QStringLiteral("E"), e[4]}});
}

// Stores one category with its code whole in CATEC and split over five columns. The two forms are
// passed separately and not compared, so the caller must keep them in step. The last four
// arguments default to null, which is how the catalogue rows leave their rule columns empty.
void Catec(TFDConnection &c, const QString &uf, const QString &ano, const QString &catec,
           const char *const partes[5], const char *tipo, const QString &descricao,
           const QVariant &debito = {}, const QVariant &credito = {}, const QVariant &variacao = {},
           const QVariant &competencia = {}) {
    c.ExecSQL(
        QStringLiteral(
            "INSERT INTO TABCATEC (UF, ANO, CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, "
            "TIPO, DESCRICAO, EMPENHO_DEBITO, EMPENHO_CREDITO, CONTA_VARIACAO, CONTA_COMPETEN) "
            "VALUES (:UF, :ANO, :CATEC, :C, :G, :M, :E, :D, :TIPO, :DESCRICAO, :DEB, :CRED, :VAR, :COMP)"),
        {{QStringLiteral("UF"), uf},
         {QStringLiteral("ANO"), ano},
         {QStringLiteral("CATEC"), catec},
         {QStringLiteral("C"), partes[0]},
         {QStringLiteral("G"), partes[1]},
         {QStringLiteral("M"), partes[2]},
         {QStringLiteral("E"), partes[3]},
         {QStringLiteral("D"), partes[4]},
         {QStringLiteral("TIPO"), tipo},
         {QStringLiteral("DESCRICAO"), descricao},
         {QStringLiteral("DEB"), debito},
         {QStringLiteral("CRED"), credito},
         {QStringLiteral("VAR"), variacao},
         {QStringLiteral("COMP"), competencia}});
}

// The standard catalogue ('ZZ') of the exercise and the expense accounts of the demo's categories
// (GO uses the standard expense tables, state "SP").
void Categorias(TFDConnection &c, int ano) {
    // The year is bound as text here and in the two functions that follow.
    const QString a = QString::number(ano);
    struct Linha {
        const char *partes[5];
        const char *tipo;
        const char *descricao;
    } const catalogo[] = {
        {{"3", "0", "00", "00", "00"}, "S", "Despesas Correntes"},
        {{"3", "1", "00", "00", "00"}, "S", "Pessoal e Encargos Sociais"},
        {{"3", "1", "90", "00", "00"}, "S", "Aplicações Diretas"},
        {{"3", "1", "90", "11", "00"}, "S", "Vencimentos e Vantagens Fixas - Pessoal Civil"},
        {{"3", "1", "90", "11", "01"}, "A", "Vencimento e Salários"},
        {{"3", "3", "00", "00", "00"}, "S", "Outras Despesas Correntes"},
        {{"3", "3", "90", "00", "00"}, "S", "Aplicações Diretas"},
        {{"3", "3", "90", "30", "00"}, "S", "Material de Consumo"},
        {{"3", "3", "90", "30", "01"}, "A", "Combustíveis e Lubrificantes Automotivos"},
        {{"3", "3", "90", "39", "00"}, "S", "Outros Serviços de Terceiros - Pessoa Jurídica"},
        {{"3", "3", "90", "39", "01"}, "A", "Assinaturas de Periódicos e Anuidades"},
        {{"4", "4", "90", "52", "00"}, "S", "Equipamentos e Material Permanente"},
        {{"9", "9", "99", "99", "99"}, "A", "Reserva de Contingência"},
    };
    // The code is the five parts joined, so 3, 3, 90, 30 and 01 give 33903001. In this catalogue
    // the rows whose fifth part is 00 have type "S" and those with it filled have "A". The
    // descriptions hold accented letters in UTF-8, hence fromUtf8 and not a Latin-1 conversion.
    for (const Linha &l : catalogo)
        Catec(
            c, QStringLiteral("ZZ"), a,
            QStringLiteral("%1%2%3%4%5").arg(l.partes[0], l.partes[1], l.partes[2], l.partes[3], l.partes[4]),
            l.partes, l.tipo, QString::fromUtf8(l.descricao));
    const char *const consumo[5] = {"3", "3", "90", "30", "00"};
    const char *const servicos[5] = {"3", "3", "90", "39", "00"};
    Catec(c, QStringLiteral("SP"), a, QStringLiteral("3390300000"), consumo, "A",
          QStringLiteral("Material de Consumo"), QStringLiteral("/*CONTA*/ LIKE '3311%'"),
          QStringLiteral("/*CONTA*/ LIKE '2131%'"), QStringLiteral("331110100"), QStringLiteral("213110100"));
    Catec(c, QStringLiteral("SP"), a, QStringLiteral("3390390000"), servicos, "A",
          QStringLiteral("Outros Serviços de Terceiros - Pessoa Jurídica"),
          QStringLiteral("/*CONTA*/ LIKE '3323%'"), QStringLiteral("/*CONTA*/ LIKE '2131%'"),
          QStringLiteral("332310100"), QStringLiteral("213110100"));
}

// Revenue accounts of the demo's revenue codes, as the standard tables ("SP") hold them for GO.
void Receitas(TFDConnection &c, int ano) {
    // Each revenue code is paired with the first four digits of its variation account; several
    // codes may share one prefix, as 17115101 and 17135001 do with 4521.
    const char *const codigos[][2] = {{"11125001", "4112"}, {"11145111", "4113"}, {"17115101", "4521"},
                                      {"17215001", "4522"}, {"17515001", "4523"}, {"17135001", "4521"},
                                      {"17180121", "4521"}};
    for (const auto &r : codigos)
        c.ExecSQL(
            QStringLiteral("INSERT INTO TABRECEITA (UF, ANO, CODRE, FILTRO_VARIACAO, FILTRO_COMPETEN, "
                           "CONTA_VARIACAO, CONTA_COMPETEN) VALUES ('SP', :ANO, :CODRE, :FV, :FC, :CV, :CC)"),
            {{QStringLiteral("ANO"), QString::number(ano)},
             {QStringLiteral("CODRE"), r[0]},
             {QStringLiteral("FV"), QStringLiteral("/*CONTA*/ LIKE '%1%'").arg(QLatin1String(r[1]))},
             {QStringLiteral("FC"), QStringLiteral("/*CONTA*/ LIKE '1121%'")},
             {QStringLiteral("CV"), QLatin1String(r[1]) + QStringLiteral("101000")},
             {QStringLiteral("CC"), QStringLiteral("112110100")}});
}

// Event 8.13-22 of the previous exercise: each debit account followed, in GRUPO order, by its credit
// counterpart (the order of rows with the same GRUPO is not fixed).
void Contrapartidas(TFDConnection &c, int ano) {
    // Each row has a GRUPO of its own, so sorting by it gives one fixed order and the pairs stay
    // together: debit 218910100 with credit 218920100, then debit 218810100 with credit 218820100.
    // A new pair needs two further consecutive numbers, debit first.
    const char *const linhas[][3] = {{"001", "218910100", "D"},
                                     {"002", "218920100", "C"},
                                     {"003", "218810100", "D"},
                                     {"004", "218820100", "C"}};
    // The rows are filed under the year before the one passed in, so 2026 stores them as 2025.
    for (const auto &l : linhas)
        c.ExecSQL(QStringLiteral("INSERT INTO GRUPO (GRUPO, CONTA, D_C, EVENTO, ANO, UF) "
                                 "VALUES (:GRUPO, :CONTA, :DC, '8.13-22', :ANO, 'SP')"),
                  {{QStringLiteral("GRUPO"), l[0]},
                   {QStringLiteral("CONTA"), l[1]},
                   {QStringLiteral("DC"), l[2]},
                   {QStringLiteral("ANO"), QString::number(ano - 1)}});
}
} // namespace

// Demo data of the chart-of-accounts rules (TCE_PCASP.FDB).
void FillPcaspRegras(TFDConnection &c) {
    // The exercise is fixed here and not passed in by the caller, so moving the demo's rules to
    // another year means changing this constant; the states' first exercises do not depend on it.
    constexpr int ano = 2026;
    // The four calls write to four different tables and read nothing back, so none relies on the
    // rows of another.
    Estados(c);
    Categorias(c, ano);
    Receitas(c, ano);
    Contrapartidas(c, ano);
}

} // namespace demo
