// The annual balance of the demo municipality: actions of the expense sheets, the rest of the year's
// revenue, the court bank accounts with their movements, the realizable accounts of the court journal
// with the closing entries, fixed assets of both groups and a work of the exercise.
#include "DemoComum.h"

#include <algorithm>

namespace demo {

namespace {

// A null that still has the string type, for columns that stay empty in one row but are filled in
// another, so that one column list serves both cases.
QVariant Nulo() {
    return QVariant(QMetaType(QMetaType::QString));
}

// Every expense sheet gets the action of its project or activity; commitments carry their sheet's
// classification and binding group.
void FillAcoes(TFDConnection &c) {
    // The codes are collected before the loop because the loop updates DESDIS, the table this
    // query reads. Only codes with a sheet still lacking an action come back, so a second run
    // finds nothing to do for the sheets already linked.
    QStringList projativs;
    c.ForEachRow(
        QStringLiteral("SELECT DISTINCT PROJATIV FROM DESDIS WHERE FK_TABACAO IS NULL AND PROJATIV IS NOT "
                       "NULL ORDER BY PROJATIV"),
        {}, [](const QList<TDbColumn> &) {}, [&](QVector<QVariant> &r) { projativs << r[0].toString(); });
    for (const QString &pa : projativs) {
        // An existing project row of the code is reused, the one with the lowest key if there are
        // several; only a code without a row gets a new one under a generic name.
        QVariant pk = c.ExecSQLScalar(
            QStringLiteral("SELECT FIRST 1 PK_TABPROJATIV FROM TABPROJATIV WHERE PROJATIV = :P ORDER BY 1"),
            {{"P", pa}});
        if (pk.isNull()) {
            pk = NewPk(c);
            Insert(c, "TABPROJATIV",
                   {{"PK_TABPROJATIV", pk},
                    {"PROJATIV", pa},
                    {"NOME", QStringLiteral("Manutenção das Atividades Administrativas")}});
        }
        // One action is created per project code, not per sheet: three sheets of project 2001
        // without an action end up sharing a single TABACAO row.
        const qint64 acao = NewPk(c);
        Insert(c, "TABACAO", {{"PK_TABACAO", acao}, {"FK_TABPROJATIV", pk}});
        // The null test keeps sheets that already have an action on it, even when another sheet of
        // the same project is linked here.
        c.ExecSQL(
            QStringLiteral("UPDATE DESDIS SET FK_TABACAO = :A WHERE PROJATIV = :P AND FK_TABACAO IS NULL"),
            {{"A", acao}, {"P", pa}});
    }
    // Sheets are matched by number and DB, and FIRST 1 keeps the subqueries to one row when a
    // number occurs more than once. CATEGORIA decides whether a commitment is touched at all: one
    // that has it keeps its whole classification, and one whose sheet is not found stays null.
    // VINGRUPO is filled only where it is empty.
    c.ExecSQL(QStringLiteral(
        "UPDATE DESPES F SET "
        "CATEGORIA = (SELECT FIRST 1 X.CATEGORIA FROM DESDIS X WHERE X.FICHA = F.FICHA AND X.DB = F.DB), "
        "GRUPO = (SELECT FIRST 1 X.GRUPO FROM DESDIS X WHERE X.FICHA = F.FICHA AND X.DB = F.DB), "
        "MODALIDADE = (SELECT FIRST 1 X.MODALIDADE FROM DESDIS X WHERE X.FICHA = F.FICHA AND X.DB = F.DB), "
        "ELEMENTO = (SELECT FIRST 1 X.ELEMENTO FROM DESDIS X WHERE X.FICHA = F.FICHA AND X.DB = F.DB), "
        "VINGRUPO = COALESCE(F.VINGRUPO, (SELECT FIRST 1 X.VINGRUPO FROM DESDIS X WHERE X.FICHA = F.FICHA "
        "AND "
        "X.DB = F.DB)) WHERE F.CATEGORIA IS NULL"));
}

// Collections of April to December, an increase of each estimate, and the FUNDEB deduction of the
// participation fund collected every month.
void FillReceitasDoAno(TFDConnection &c, int ano, TDemoRandom &r) {
    // Budget revenue only: extra-budget sheets and the deduction codes, which begin with 9, are
    // left out. The list is read before the deduction sheet is created below, so that sheet gets
    // no ordinary collections.
    QList<std::pair<int, QString>> fichas;
    c.ForEachRow(
        QStringLiteral("SELECT FICHA, CODRE FROM RECDIS WHERE EXTRA = 'N' AND CODRE NOT STARTING WITH '9' "
                       "ORDER BY FICHA"),
        {}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &row) {
            fichas << std::pair{row[0].toInt(), row[1].toString()};
        });
    // Collections continue after the highest number in RECEIT, and the same counter goes on into
    // the deductions below. The increases in RECALP have a numbering of their own that begins at
    // 1.
    int nlanc = c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(NLANC), 0) FROM RECEIT")).toInt();
    int nalt = 0;
    for (const auto &[ficha, codre] : fichas) {
        // Nine collections per sheet, one a month. Days stop at 28 so that the date is valid in
        // February too.
        for (int m = 4; m <= 12; ++m)
            Insert(c, "RECEIT",
                   {{"NLANC", ++nlanc},
                    {"FICHA", ficha},
                    {"DTLAN", QDate(ano, m, r.Between(1, 28))},
                    {"VAREC", Money(r, 10000, 200000)}});
        Insert(c, "RECALP",
               {{"NLANC", ++nalt},
                {"FICHA", ficha},
                {"DTLAN", QDate(ano, 6, 30)},
                {"VALOR", Money(r, 1000, 90000)}});
    }
    // The deduction needs a sheet to be deducted from. Without one the function ends here, so
    // anything added further down is skipped as well; steps that do not depend on the deduction
    // belong above this point.
    const QVariant fichaFpm = c.ExecSQLScalar(QStringLiteral(
        "SELECT FIRST 1 FICHA FROM RECORC_DEDUCOES WHERE CODRE_REF STARTING WITH '9' ORDER BY FICHA"));
    if (fichaFpm.isNull())
        return;
    // The new sheet takes the number after the highest one in use. Its code begins with 9, which
    // marks it as a deduction for the query at the top of this function, and it has no estimate of
    // its own.
    const int fichaDeducao = c.ExecSQLScalar(QStringLiteral("SELECT MAX(FICHA) FROM RECDIS")).toInt() + 1;
    Insert(c, "RECDIS",
           {{"PK_RECDIS", NewPk(c)},
            {"FICHA", fichaDeducao},
            {"CODRE", "95171151"},
            {"EMPRESA", kEntidadePrincipal},
            {"EXTRA", "N"},
            {"TOTOR", Cur(Currency())},
            {"PODERREC", "02"},
            {"ORGAOREC", "002"},
            {"UNIDADEREC", "01"},
            {"CODLOREC", "0200201"},
            {"FONGRUPO", kFonteGrupo},
            {"FONCODIGO", kFonteCodigo},
            {"VINGRUPO", "100"},
            {"VINCODIGO", "000000"}});
    // Deductions are stored as negative collections and point to the reduced sheet through
    // FICHADEDUZ: a drawn amount of 12,000.00 goes in as -12,000.00. They cover January to March
    // too, unlike the collections above.
    for (int m = 1; m <= 12; ++m)
        Insert(c, "RECEIT",
               {{"NLANC", ++nlanc},
                {"FICHA", fichaDeducao},
                {"FICHADEDUZ", fichaFpm},
                {"DTLAN", QDate(ano, m, 10)},
                {"VAREC", Cur(-Amount(r, 5000, 40000))}});
}

// The court columns of every bank account's detail rows, and a year of movements on each.
void FillContasBancarias(TFDConnection &c, int ano, TDemoRandom &r) {
    // Only rows without a court entity code are filled. An account lacking the data gets agency
    // 1234, its own CONTA as the number and check digit 0; an account type already present is
    // kept. The bank has no fallback, so it stays null when the account has none.
    c.ExecSQL(QStringLiteral(
        "UPDATE DESCON_DETALHE T SET "
        "ORGAO_TCE = (SELECT E.CODAUDESP FROM DESCON D JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA "
        "WHERE D.PK_DESCON = T.FK_DESCON), UNIDADE_TCE = '01', "
        "BANCO_TCE = (SELECT D.BANCO FROM DESCON D WHERE D.PK_DESCON = T.FK_DESCON), "
        "AGENCIA_TCE = COALESCE((SELECT D.AGENCIA FROM DESCON D WHERE D.PK_DESCON = T.FK_DESCON), '1234'), "
        "CONTA_TCE = COALESCE((SELECT D.CONTA_XML FROM DESCON D WHERE D.PK_DESCON = T.FK_DESCON), T.CONTA), "
        "DVCONTA_TCE = COALESCE((SELECT D.DV_CONTA_XML FROM DESCON D WHERE D.PK_DESCON = T.FK_DESCON), '0'), "
        "TIPOCONTA_TCE = COALESCE(T.TIPOCONTA_TCE, '01') WHERE T.ORGAO_TCE IS NULL"));
    struct TDetalhe {
        qint64 pk;
        QString conta;
        int contad;
    };
    // All detail rows are taken here, also those the update above left alone, so accounts that
    // came with court columns get movements too.
    QList<TDetalhe> detalhes;
    c.ForEachRow(
        QStringLiteral("SELECT PK_DESCON_DETALHE, CONTA, CONTAD FROM DESCON_DETALHE ORDER BY 1"), {},
        [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &row) {
            detalhes << TDetalhe{row[0].toLongLong(), row[1].toString(), row[2].toInt()};
        });
    int reg = c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(REG), 0) FROM ORDCAI")).toInt();
    // Two movements a month and 24 a year for a detail row: k = 0 is a credit on day 3 and k = 1 a
    // debit on day 3 + 12 = 15. The unused side is stored as zero rather than null, and only the
    // used side draws from the random stream.
    for (const TDetalhe &d : detalhes)
        for (int m = 1; m <= 12; ++m)
            for (int k = 0; k < 2; ++k)
                Insert(c, "ORDCAI",
                       {{"REG", ++reg},
                        {"FK_DESCON_DETALHE", d.pk},
                        {"DTLAN", QDate(ano, m, 3 + k * 12)},
                        {"CREDI", k == 0 ? Money(r, 5000, 90000) : Cur(Currency())},
                        {"DEBIT", k == 1 ? Money(r, 1000, 60000) : Cur(Currency())},
                        {"NOME", k == 0 ? QStringLiteral("Crédito em conta") : QStringLiteral("Pagamento")}});
}

// Realizable accounts of the court chart with a year of entries per entity, and the closing entries.
void FillRealizavel(TFDConnection &c, int ano, TDemoRandom &r) {
    const struct {
        const char *balco, *titulo, *isf;
    } contas[] = {{"113110101", "Créditos Tributários a Receber", "F"},
                  {"113810101", "Adiantamentos Concedidos a Pessoal", "F"},
                  {"113510101", "Depósitos Restituíveis e Valores Vinculados", "P"}};
    for (const auto &k : contas)
        Insert(c, "CONPLA_TCE",
               {{"BALCO", QLatin1String(k.balco)},
                {"TITCO", QString::fromUtf8(k.titulo)},
                {"TIPO", "A"},
                {"D_C", "D"},
                {"IDENTIFICADOR_SUP_FINAN", QLatin1String(k.isf)}});
    // Numbers start at 900001 and are given per line, not per entry. As they are filled here,
    // NumeraDiario, which takes only lines without a number, passes over these, and FillPassivos
    // uses its own range from 970001.
    int seq = 900000;
    // Writes one journal line, with the unused side passed as a zero amount. With `fonte` the line
    // carries the source group, source code and binding group 100; without it all three are null.
    auto lanca = [&](int ug, int ie, const QDate &data, const char *balco, const Currency &debito,
                     const Currency &credito, bool fonte) {
        Insert(c, "CONDIA_TCE",
               {{"PK_CONDIA_TCE", NewPk(c)},
                {"UG", ug},
                {"IE", ie},
                {"DATAE", data},
                {"BALCO", QLatin1String(balco)},
                {"DEBIT", Cur(debito)},
                {"CREDI", Cur(credito)},
                {"SEQ_SAGRES", ++seq},
                {"DISCRI", QStringLiteral("Lançamento de balanço")},
                {"FONGRUPO", fonte ? QVariant(kFonteGrupo) : Nulo()},
                {"FONCODIGO", fonte ? QVariant(kFonteCodigo) : Nulo()},
                {"VINGRUPO", fonte ? QVariant("100") : Nulo()}});
    };
    // Entities numbered above 3 get no balance entries, here or in the compensated accounts below.
    for (const auto &e : kEntidades) {
        if (e.empresa > 3)
            continue;
        for (const auto &k : contas) {
            const bool fonte = k.balco[4] == '1';
            // The opening entry has IE 1 and the date 1 January. With the six debit and credit
            // pairs of the even months and the credit of 30 November, an account gets 1 + 12 + 1 =
            // 14 lines per entity.
            lanca(e.empresa, 1, QDate(ano, 1, 1), k.balco, Amount(r, 1000, 50000), Currency(), fonte);
            for (int m = 2; m <= 12; m += 2) {
                lanca(e.empresa, 4, QDate(ano, m, 15), k.balco, Amount(r, 500, 9000), Currency(), fonte);
                lanca(e.empresa, 4, QDate(ano, m, 20), k.balco, Currency(), Amount(r, 100, 5000), fonte);
            }
            lanca(e.empresa, 12, QDate(ano, 11, 30), k.balco, Currency(), Amount(r, 10, 900), fonte);
        }
        // closing of the year's result accounts
        const Currency resultado = Amount(r, 10000, 90000);
        // The amount is drawn once and used on both lines, so the closing balances: a result of
        // 45,000.00 is debited to 621310100 and credited to 237110101 on the same day. Drawing it
        // separately for each line would break that equality.
        lanca(e.empresa, 33, QDate(ano, 12, 31), "621310100", resultado, Currency(), false);
        lanca(e.empresa, 34, QDate(ano, 12, 31), "237110101", Currency(), resultado, false);
    }
    // Compensated accounts (guarantees received, contracts to perform): opening balance, the year's
    // entries and the write-offs of the closing. Their own random stream keeps the figures above.
    const struct {
        const char *balco, *titulo;
    } compensadas[] = {{"711110100", "Garantias e Contragarantias Recebidas"},
                       {"712110100", "Obrigações Contratuais a Executar"}};
    // The stream `r` goes on to FillPatrimonio after this function, so drawing from it here would
    // change the assets' figures as well. The year is part of the seed, which gives another
    // exercise other amounts.
    TDemoRandom rc(kSeed + std::uint32_t(ano) * 11u + 5u);
    for (const auto &k : compensadas) {
        // Unlike the realizable accounts above, these go into the chart without
        // IDENTIFICADOR_SUP_FINAN.
        Insert(c, "CONPLA_TCE",
               {{"BALCO", QLatin1String(k.balco)},
                {"TITCO", QString::fromUtf8(k.titulo)},
                {"TIPO", "A"},
                {"D_C", "D"}});
        for (const auto &e : kEntidades) {
            if (e.empresa > 3)
                continue;
            // The bounds keep the account on its debit side: the opening starts at 5,000 and the
            // July entry at 1,000, while the write-off of 31 December stops at 900, which leaves
            // at least 5,100.
            lanca(e.empresa, 1, QDate(ano, 1, 1), k.balco, Amount(rc, 5000, 40000), Currency(), false);
            lanca(e.empresa, 5, QDate(ano, 7, 10), k.balco, Amount(rc, 1000, 9000), Currency(), false);
            lanca(e.empresa, 30, QDate(ano, 12, 31), k.balco, Currency(), Amount(rc, 100, 900), false);
        }
    }
}

// Fixed assets of the city hall and the health fund: movables (furniture, vehicles, equipment) and
// immovables, some carried from earlier years, with acquisitions, revaluations, depreciation and
// write-offs, their commitments, the vehicles' fuel and a work linked to a building.
void FillPatrimonio(TFDConnection &c, int ano, TDemoRandom &r) {
    // The store and the sector both take the entity's number as their code. The assets below put
    // their entity into CODIGO_SET_PAT and so reach these rows; an asset of a further entity needs
    // that entity added to this list.
    for (int emp : {1, 5}) {
        Insert(c, "PT_CADPATD",
               {{"CODIGO_DES", emp},
                {"NAUNI_DES", QStringLiteral("Almoxarifado Central")},
                {"EMPRESA_DES", emp},
                {"PODER_DES", "02"},
                {"ORGAO_DES", emp == 1 ? "002" : "012"},
                {"UNIDADE_DES", "01"}});
        Insert(c, "PT_CADPATS", {{"CODIGO_SET", emp}, {"CODIGO_DES_SET", emp}, {"EMPRESA_SET", emp}});
    }
    // Year 0 means acquired in the exercise itself, and a null fuel means that the asset gets no
    // vehicle row. The fourth digit of the account tells movables (1231...) from real estate
    // (1232...), and the code below relies on it.
    const struct {
        int codigo, empresa;
        const char *conta, *descricao, *origem, *combustivel;
        int anoAquisicao;
    } bens[] = {
        {5001, 1, "123110501", "Mesa de escritório em MDF com gavetas", "C", nullptr, 2024},
        {5002, 1, "123110501", "Cadeira giratória estofada", "C", nullptr, 0},
        {5003, 1, "123110505", "Veículo utilitário Fiat Strada 1.4", "C", "G", 2025},
        {5004, 1, "123110505", "Caminhão basculante Mercedes-Benz Atego", "C", "D", 0},
        {5005, 1, "123110506", "Trator agrícola Massey Ferguson 4275", "D", "D", 2023},
        {5006, 5, "123110402", "Computador desktop com monitor", "C", nullptr, 0},
        {5007, 5, "123110501", "Armário de aço com duas portas", "C", nullptr, 2022},
        {5008, 1, "123210101", "Prédio da Escola Municipal Monteiro Lobato", "C", nullptr, 2020},
        {5009, 1, "123210101", "Terreno urbano da Rua das Acácias", "D", nullptr, 0},
        {5010, 5, "123210101", "Prédio da Unidade Básica de Saúde Central", "C", nullptr, 2021},
        {5011, 1, "123110501", "Arquivo deslizante baixado em exercício anterior", "C", nullptr, 2019}};
    // Commitments are numbered in table order, from 701 for asset 5001 to 711 for asset 5011. A
    // row put in the middle renumbers those after it and shifts their random figures too; one
    // added at the end does neither.
    int empenho = 700;
    for (const auto &b : bens) {
        // (an older exercise's demo has no acquisitions of later years)
        const int anoAq = b.anoAquisicao ? std::min(b.anoAquisicao, ano) : ano;
        // In the 2024 demo, asset 5003 (2025) is brought back to 2024 and asset 5002 (0) takes
        // 2024 as well, while asset 5007 keeps 2022.
        const QDate aquisicao(anoAq, r.Between(1, 12), r.Between(1, 28));
        // Real estate, with a 2 as the fourth digit of its account, may be worth up to 900,000,
        // and movables up to 250,000.
        const Currency valor = Amount(r, 1500, b.conta[3] == '2' ? 900000 : 250000);
        // Both values of the register are the acquisition value. The movements written below do
        // not change them, so depreciation and revaluation show only in PT_MOVBEM.
        Insert(c, "PT_CADPAT",
               {{"CODIGO_PAT", b.codigo},
                {"EMPRESA_PAT", b.empresa},
                {"CODIGO_CPL_PAT", QLatin1String(b.conta)},
                {"CODIGO_SET_PAT", b.empresa},
                {"DATAE_PAT", aquisicao},
                {"DT_CONTABIL", aquisicao},
                {"VALAQU_PAT", Cur(valor)},
                {"VALATU_PAT", Cur(valor)},
                {"ORIG_PAT", QLatin1String(b.origem)},
                {"DISCR_PAT", QString::fromUtf8(b.descricao)}});
        // Writes one movement of the current asset. The account is a parameter because
        // depreciation goes to another account than the asset's own; a null `incorpora` is stored
        // as NULL.
        auto movimento = [&](const char *tipo, const char *conta, const Currency &v, const QDate &d,
                             const char *incorpora, const Currency &venda) {
            Insert(c, "PT_MOVBEM",
                   {{"CODIGO_PAT_MOV", b.codigo},
                    {"CODIGO_CPL_MOV", QLatin1String(conta)},
                    {"TIPO_MOV", QLatin1String(tipo)},
                    {"INCORPORA_MOV", incorpora ? QVariant(QLatin1String(incorpora)) : Nulo()},
                    {"VALOR_MOV", Cur(v)},
                    {"VALOR_VENDA_MOV", Cur(venda)},
                    {"DATA_MOV", d},
                    {"DT_CONTABIL", d}});
        };
        // The acquisition has the value and the date of the register row, so the movements on the
        // asset's account start from the same figure as the register.
        movimento("A", b.conta, valor, aquisicao, nullptr, Currency());
        const bool imovel = b.conta[3] == '2';
        // the year's depreciation (buildings and land are not depreciated here)
        const Currency depreciacao = imovel ? Currency() : Currency::FromRaw(valor.Raw() / 1000 * 100);
        // The depreciation is about a tenth, cut down to a multiple of 100 raw units because the
        // division comes first: 123456789 / 1000 = 123456, times 100 = 12345600. It is posted as a
        // negative amount to 123810101, which leaves the asset's own account at its gross value.
        if (!imovel)
            movimento("R", "123810101", -depreciacao, QDate(ano, 10, 31), nullptr, Currency());
        // A revaluation has the same type R as the depreciation; what sets it apart is the
        // positive amount on the asset's own account. Only these two assets draw an amount here,
        // so adding a code changes the figures of the assets after it.
        if (b.codigo == 5008 || b.codigo == 5003)
            movimento("R", b.conta, Amount(r, 1000, 20000), QDate(ano, 10, 31), nullptr, Currency());
        // With an acquisition value of 100,000.00 and a depreciation of 10,000.00, the write-off
        // is 10,000 - 100,000 = -90,000.00, the book value, and the sale brings 90,000 + 5,000 =
        // 95,000.00.
        if (b.codigo == 5004) // sold in the exercise above its book value
            movimento("B", b.conta, depreciacao - valor, QDate(ano, 11, 20), "S",
                      valor - depreciacao + Currency::FromInt(5000));
        if (b.codigo == 5011) // written off before the exercise: not reported
            movimento("B", b.conta, -valor, QDate(ano - 1, 6, 1), "N", Currency());
        // The order of these entries matters: a braced list is evaluated from left to right, so
        // PKEMP_PTE raises the counter and NEMPG_PTE then stores the same number. Swapped,
        // NEMPG_PTE would hold the previous asset's number.
        Insert(c, "PT_CADPAT_EMPEN",
               {{"CODIGO_PAT_PTE", b.codigo},
                {"PKEMP_PTE", ++empenho},
                {"NEMPG_PTE", empenho},
                {"ANOEMP_PTE", QString::number(anoAq)}});
        // The vehicle takes the asset's code as its own key, points back through CODIGO_BEM_PAR
        // and builds its plate from it: 5003 gives DEM5003.
        if (b.combustivel)
            Insert(c, "VEICULO",
                   {{"SEQUENCIA", b.codigo},
                    {"PLACA", QStringLiteral("DEM%1").arg(b.codigo % 10000, 4, 10, QChar('0'))},
                    {"MODELO", QString::fromUtf8(b.descricao).left(60)},
                    {"ANO", QString::number(anoAq)},
                    {"CODIGO_BEM_PAR", b.codigo},
                    {"COMBUSTIVEL", QLatin1String(b.combustivel)}});
    }
    // the school's extension, a work of the exercise on the building
    Insert(c, "CADOBRA",
           {{"SEQUENCIAL", 9001},
            {"NUMERO", 31},
            {"ANO", QString::number(ano)},
            {"EMPRESA", kEntidadePrincipal},
            {"CODLO", "0200205"},
            {"DESCRICAO", QStringLiteral("Ampliação da Escola Municipal Monteiro Lobato")},
            {"UNIDADE", QStringLiteral("21 - Metro quadrado")},
            {"QUANT", Cur(Currency::FromInt(420))},
            {"LOCALIZACAO", QStringLiteral("Rua Monteiro Lobato, 55")},
            {"BAIRRO", QStringLiteral("Centro")},
            {"VALOR", Cur(Currency::FromInt(640000))},
            {"CODBEM", 5008}});
}

// The 2023 balance also reports the assets of account 123210198 apart from the other real estate, and
// the assets that moved between the movable and the real-estate accounts by the values of each account:
// one asset of each, both of the city hall, moved in the exercise.
void FillPatrimonioReclassificado(TFDConnection &c, int ano, TDemoRandom &r) {
    // The codes follow on from 5011, the last one in FillPatrimonio, and must not collide with it.
    // The first asset moves to an ordinary real-estate account, the second to 123210198, which is
    // reported apart.
    const struct {
        int codigo;
        const char *conta, *destino, *descricao;
    } bens[] = {{5012, "123110501", "123210101", "Módulo habitacional pré-moldado incorporado ao imóvel"},
                {5013, "123110505", "123210198", "Ônibus escolar adaptado como sala de leitura"}};
    for (const auto &b : bens) {
        // Acquisition two years before the exercise keeps it ahead of the move: for 2023, bought
        // in 2021 and moved between March and September 2023.
        const QDate aquisicao(ano - 2, r.Between(1, 12), r.Between(1, 28));
        const QDate mudanca(ano, r.Between(3, 9), r.Between(1, 28));
        const Currency valor = Amount(r, 20000, 150000);
        // The register keeps the account the asset had before the move; the change of account is
        // recorded by the movements alone.
        Insert(c, "PT_CADPAT",
               {{"CODIGO_PAT", b.codigo},
                {"EMPRESA_PAT", kEntidadePrincipal},
                {"CODIGO_CPL_PAT", QLatin1String(b.conta)},
                {"CODIGO_SET_PAT", kEntidadePrincipal},
                {"DATAE_PAT", aquisicao},
                {"DT_CONTABIL", aquisicao},
                {"VALAQU_PAT", Cur(valor)},
                {"VALATU_PAT", Cur(valor)},
                {"ORIG_PAT", QStringLiteral("C")},
                {"DISCR_PAT", QString::fromUtf8(b.descricao)}});
        // The move is a pair of type C lines on one day that cancel out. For an asset of 50,000.00
        // the old account goes from 50,000 to 0 and the new one from 0 to 50,000, so the asset's
        // total is unchanged while both accounts show the transfer.
        const struct {
            const char *tipo, *conta;
            Currency valor;
            QDate data;
        } movimentos[] = {{"A", b.conta, valor, aquisicao},
                          {"C", b.conta, -valor, mudanca},
                          {"C", b.destino, valor, mudanca}};
        for (const auto &m : movimentos)
            Insert(c, "PT_MOVBEM",
                   {{"CODIGO_PAT_MOV", b.codigo},
                    {"CODIGO_CPL_MOV", QLatin1String(m.conta)},
                    {"TIPO_MOV", QLatin1String(m.tipo)},
                    {"INCORPORA_MOV", Nulo()},
                    {"VALOR_MOV", Cur(m.valor)},
                    {"VALOR_VENDA_MOV", Cur(Currency())},
                    {"DATA_MOV", m.data},
                    {"DT_CONTABIL", m.data}});
        // The commitment takes its key from the asset's code and its number from the last three
        // digits: 5012 gives key 5012 and number 12, in the year of acquisition.
        Insert(c, "PT_CADPAT_EMPEN",
               {{"CODIGO_PAT_PTE", b.codigo},
                {"PKEMP_PTE", b.codigo},
                {"NEMPG_PTE", b.codigo % 1000},
                {"ANOEMP_PTE", QString::number(aquisicao.year())}});
    }
}

// What the liability files read: the city hall's retention accounts (its extra-budget sheets 9001 to
// 9003) with their balance types and a year of retentions and payments by source; the commitments
// linked to their allocation and creditor, with a program code, and the carried-in ones to the
// unpaid-commitments allocation; the fixed-assets document and the debts of the exercise.
void FillPassivos(TFDConnection &c, int ano) {
    // A generator of its own, so that changes to the draws of the earlier fills leave the
    // retentions as they are.
    TDemoRandom r(kSeed + std::uint32_t(ano) * 13u + 3u);
    // A balance type of 0 stands for none and is stored as NULL below.
    const struct {
        int extra, tipoBalanco;
        const char *balco, *titulo;
    } retencoes[] = {{9001, 1, "218810101", "INSS Retido"},
                     {9002, 2, "218810102", "RPPS Retido"},
                     {9003, 0, "218810104", "IRRF Retido"}};
    int seq = 970000;
    for (const auto &x : retencoes) {
        // The account may already be in the chart; it is then left as it stands, and a second row
        // for the same code is avoided.
        if (c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CONPLA_TCE WHERE BALCO = :B"),
                            {{"B", QLatin1String(x.balco)}})
                .toInt() == 0)
            Insert(c, "CONPLA_TCE",
                   {{"BALCO", QLatin1String(x.balco)},
                    {"TITCO", QString::fromUtf8(x.titulo)},
                    {"TIPO", "A"},
                    {"D_C", "C"},
                    {"IDENTIFICADOR_SUP_FINAN", "F"}});
        // This changes existing extra-budget sheets only and creates none. For 9003 it writes
        // NULL, which also clears a type set before.
        c.ExecSQL(QStringLiteral("UPDATE EXTRA SET TIPOBALANCO_TCE = :T WHERE EMPRESA = :E AND EXTRA = :X"),
                  {{"T", x.tipoBalanco ? QVariant(x.tipoBalanco) : QVariant(QMetaType(QMetaType::Int))},
                   {"E", kEntidadePrincipal},
                   {"X", x.extra}});
        // FICHA_DES ties the line to its extra-budget sheet. The counter lies outside the account
        // loop, so the numbers run on from one account to the next.
        auto lanca = [&](int ie, const QDate &data, const Currency &debito, const Currency &credito,
                         const char *fonte) {
            Insert(c, "CONDIA_TCE",
                   {{"PK_CONDIA_TCE", NewPk(c)},
                    {"UG", kEntidadePrincipal},
                    {"IE", ie},
                    {"DATAE", data},
                    {"BALCO", QLatin1String(x.balco)},
                    {"DEBIT", Cur(debito)},
                    {"CREDI", Cur(credito)},
                    {"FICHA_DES", x.extra},
                    {"SEQ_SAGRES", ++seq},
                    {"DISCRI", QStringLiteral("Retenção em folha")},
                    {"FONGRUPO", "1"},
                    {"FONCODIGO", QLatin1String(fonte)},
                    {"VINGRUPO", "100"}});
        };
        lanca(1, QDate(ano, 1, 1), Currency(), Amount(r, 1000, 9000), "00");
        // Odd months use source 00 and even months source 01, for the retention and its payment
        // alike. Retentions start at 2,000 and payments stop at 2,000, so a month does not lower
        // the balance of its source: 5,000 retained and 1,500 paid in March add 3,500 to source
        // 00.
        for (int m = 1; m <= 12; ++m) {
            const char *fonte = m % 2 ? "00" : "01";
            lanca(5, QDate(ano, m, 5), Currency(), Amount(r, 2000, 8000), fonte);
            lanca(4, QDate(ano, m, 20), Amount(r, 1000, 2000), Currency(), fonte);
        }
    }

    // Links already set are kept, and a commitment without a matching sheet or creditor stays
    // without one. This must run before the BALCO update below, which finds the allocations of
    // carried-in commitments through FK_DESDIS.
    c.ExecSQL(QStringLiteral(
        "UPDATE DESPES F SET "
        "FK_DESDIS = COALESCE(F.FK_DESDIS, (SELECT FIRST 1 X.PK_DESDIS FROM DESDIS X WHERE X.FICHA = F.FICHA "
        "AND X.DB = F.DB ORDER BY X.PK_DESDIS)), "
        "FK_DESFOR = COALESCE(F.FK_DESFOR, (SELECT FIRST 1 X.PK_DESFOR FROM DESFOR X WHERE X.CODIF = F.CODIF "
        "ORDER BY X.PK_DESFOR))"));
    c.ExecSQL(QStringLiteral("UPDATE DESDIS SET CFPRO = '04.122.0001.2001' WHERE CFPRO IS NULL"));
    // Only allocations that a commitment with ANO_RESTO points to get the account, and one they
    // already have is not replaced.
    c.ExecSQL(
        QStringLiteral("UPDATE DESDIS D SET BALCO = '321110000' WHERE D.BALCO IS NULL AND EXISTS (SELECT 1 "
                       "FROM DESPES F WHERE F.FK_DESDIS = D.PK_DESDIS AND F.ANO_RESTO IS NOT NULL)"));

    // The registers keep the previous exercise's document; the balance's exercise gets its own.
    if (c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM XMLFORFILES WHERE NOMEARQUIVO = :N"),
                        {{"N", QStringLiteral("APC%1.XML").arg(ano)}})
            .toInt() == 0) {
        // Reached only when the exercise has no document of its own yet, so a repeated run adds no
        // second one. The seed leaves out the year, so the random stream starts the same in each
        // exercise.
        TDemoRandom rr(kSeed + 40);
        FillApcDividasDemo(c, ano, rr);
    }
}

} // namespace

// Works on what the database already holds: sheets, commitments and bank accounts must be filled
// before, as the loops over an empty table simply add nothing. One stream `r` passes through the
// four fills after FillAcoes, so changing their order, or the number of draws in one, changes the
// figures of those that follow.
void FillContabilBalanco(TFDConnection &c, int ano) {
    TDemoRandom r(kSeed + std::uint32_t(ano) * 7u + 23u);
    FillAcoes(c);
    FillReceitasDoAno(c, ano, r);
    FillContasBancarias(c, ano, r);
    FillRealizavel(c, ano, r);
    FillPatrimonio(c, ano, r);
    // The reclassified assets belong to the 2023 balance alone, and they draw from a separate
    // generator instead of `r`.
    if (ano == 2023) {
        TDemoRandom rr(kSeed + 2023u * 11u + 5u);
        FillPatrimonioReclassificado(c, ano, rr);
    }
    FillPassivos(c, ano);
}

} // namespace demo
