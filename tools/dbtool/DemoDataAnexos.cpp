/*
 * Fills a demo database with the accounting rows of the annex reports and then makes the cash
 * agree with them. FillContabilAnexos writes the revenue codes, sheets, commitments and bank
 * accounts, hands its generator on to FillContabilAnexosII, which updates and extends those rows,
 * and ends with the signatures. AcertarCaixaAnexos is a separate pass that reads the stored
 * receipts and payments back with SQL, so it has to run after the parts that write them. Rows are
 * tied together by plain numbers such as FICHA, PKEMP and NUMSUB, drawn from counters that start
 * at a base of their own for each group. The amounts come from one seeded generator, so adding or
 * moving a draw changes the values drawn after it.
 */
#include "DemoComum.h"

#include "foundation/data/ClientDataSet.h"
#include "foundation/db/FDQuery.h"

#include <QDateTime>
#include <tuple>

namespace demo {

namespace {

// Keys of their own range, so the other parts' rows never collide with these.
constexpr int kFichaReceita = 9000, kFichaDespesa = 9100, kFichaExtra = 9300, kPkemp = 90000, kNlanc = 900000,
              kReg = 900000, kExtra = 9500;

// `codigo` is what the revenue sheets refer to in CODRE. `titulo` decides how the code is stored:
// a title gets TIPO S and no CODRE_ORIGEM, an analytic code gets TIPO A and itself as origin.
struct TReceitaDemo {
    const char *codigo, *nome;
    bool titulo; // a title row of the revenue table (no sheet)
};

// Revenue codes in the 2018 structure, their levels' titles and the extra-budget records' codes.
const TReceitaDemo kReceitas[] = {
    {"1100.00.0.0.00", "Impostos, Taxas e Contribuições de Melhoria", true},
    {"1300.00.0.0.00", "Receita Patrimonial", true},
    {"1700.00.0.0.00", "Transferências Correntes", true},
    {"2400.00.0.0.00", "Transferências de Capital", true},
    {"9100.00.0.0.00", "Deduções da Receita", true},
    {"1112.50", "Imposto sobre a Propriedade Predial e Territorial Urbana", true},
    {"1114.51", "Imposto sobre Serviços de Qualquer Natureza", true},
    {"1130.00", "Taxas pela Prestação de Serviços", true},
    {"1321.00", "Remuneração de Depósitos Bancários", true},
    {"1711.51", "Cota-Parte do Fundo de Participação dos Municípios", true},
    {"1751.50", "Transferências do FUNDEB", true},
    {"2411.51", "Transferências de Convênios da União", true},
    {"9171", "Dedução para a Formação do FUNDEB", true},
    {"1112.50.0.1.00", "IPTU - Principal", false},
    {"1114.51.1.1.00", "ISS - Principal", false},
    {"1130.00.1.1.00", "Taxa de Coleta de Lixo", false},
    {"1321.00.1.1.00", "Remuneração de Depósitos Bancários - Principal", false},
    {"1711.51.1.1.00", "Cota-Parte do FPM - Principal", false},
    {"2411.51.1.1.00", "Convênio de Obras com a União", false},
    {"9171.51.1.1.00", "Dedução do FPM para o FUNDEB", false},
    {"2188.01", "INSS Retido na Fonte", true},
    {"2188.02", "ISS Retido na Fonte", true},
    {"1135.01", "Adiantamentos Concedidos", true},
    {"3237.00", "Transferências Financeiras Recebidas", true},
};

// Gives the date as ISO text: 2024, 3, 5 becomes 2024-03-05. An impossible date would give an
// empty string, so the callers keep to day 28 or lower, which exists in February too.
QString Data(int ano, int mes, int dia) {
    return QDate(ano, mes, dia).toString(Qt::ISODate);
}

// The signatures of the city hall, stored as the report-signature document.
void GravarAssinaturas(TFDConnection &c) {
    // The document is built as a data set of one record in memory and stored as XML. The field
    // definitions have to be complete before CreateDataSet, which makes the structure from them.
    TClientDataSet cds;
    cds.AddFieldDef("COD_EMPRESA", TFieldType::ftString, 6);
    for (const char *p : {"ESQUERDA", "CENTRO", "DIREITA"}) {
        cds.AddFieldDef(QStringLiteral("FAZ_%1").arg(p), TFieldType::ftBoolean);
        cds.AddFieldDef(QStringLiteral("NOME_%1").arg(p), TFieldType::ftString, 200);
        cds.AddFieldDef(QStringLiteral("CARGO_%1").arg(p), TFieldType::ftString, 200);
        cds.AddFieldDef(QStringLiteral("CPF_%1").arg(p), TFieldType::ftString, 20);
    }
    // The TIPO fields get a loop of their own so that they come after the fields of all three
    // positions. Merging it into the loop above would change the order of the fields in the data
    // set.
    for (const char *p : {"ESQUERDA", "CENTRO", "DIREITA"})
        cds.AddFieldDef(QStringLiteral("TIPO_%1").arg(p), TFieldType::ftInteger);
    cds.CreateDataSet();
    cds.Append();
    cds.FieldByName("COD_EMPRESA").SetAsString(QString::number(kEntidadePrincipal));
    // `nome`, `cargo` and `cpf` hold column names of TABEMPRESA, not values. They are put into the
    // SQL text with arg because a column name cannot be a bound parameter, so they must stay fixed
    // literals.
    const struct {
        const char *posicao, *nome, *cargo, *cpf;
        int tipo;
    } signatarios[] = {{"ESQUERDA", "NOME_AUTORID", "CARGO_AUTORID", "CPF_AUTORID", 1},
                       {"CENTRO", "NOME_TESOU", "CARGO_TESOU", "CPF_TESOU", 3},
                       {"DIREITA", "NOME_CONT", "CARGO_CONTADOR", "CPF_CONT", 2}};
    for (const auto &s : signatarios) {
        // Starts empty for each signatory. If the query returns no row, value() yields an invalid
        // variant for each index and the fields become blank text instead of failing.
        QVariantList v;
        c.ForEachRow(
            QStringLiteral("SELECT %1, %2, %3 FROM TABEMPRESA WHERE EMPRESA = :E")
                .arg(s.nome, s.cargo, s.cpf),
            {{"E", kEntidadePrincipal}}, [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &row) { v = QVariantList(row.begin(), row.end()); });
        cds.FieldByName(QStringLiteral("FAZ_%1").arg(s.posicao)).SetAsBoolean(true);
        cds.FieldByName(QStringLiteral("NOME_%1").arg(s.posicao))
            .SetAsString(v.value(0).toString().toUpper());
        cds.FieldByName(QStringLiteral("CARGO_%1").arg(s.posicao))
            .SetAsString(v.value(1).toString().toUpper());
        cds.FieldByName(QStringLiteral("CPF_%1").arg(s.posicao)).SetAsString(v.value(2).toString());
        cds.FieldByName(QStringLiteral("TIPO_%1").arg(s.posicao)).SetAsInteger(s.tipo);
    }
    // Post has to come first, as it puts the edited record into the data set. MergeChangeLog then
    // makes the pending insert part of the base data, so the XML holds a settled row and not a
    // change still to be applied.
    cds.Post();
    cds.MergeChangeLog();
    // The time stamp is a constant and not the current time, so that repeated runs store the same
    // row.
    Insert(c, "XMLFORFILES",
           {{"PK_XMLFORFILES", NewPk(c)},
            {"NOMEARQUIVO", "ASSINATURA_RELATORIO.XML"},
            {"ARQUIVO", cds.SaveToXml()},
            {"DATAHORA", QDateTime(QDate(2026, 1, 5), QTime(9, 0))}});
}

} // namespace

namespace {

// The second group of annexes: revenue forecasts by month, the disbursement schedule, the budget
// classification and changes of the expense sheets, and unpaid balances carried from the year before
// with payments and a cancellation in March. Keys of their own range.
void FillContabilAnexosII(TFDConnection &c, int ano, TDemoRandom &r) {
    // The counters are raised before use, so the first commitment here is 95001. The first group
    // starts at 90000 and stops at 90027, well short of this range; a larger first group must
    // still end below it.
    constexpr int kPkempII = 95000, kNumsubII = 95000, kNlancII = 950000;
    const char *const meses[] = {"VJANEIRO", "VFEVEREIRO", "VMARCO",    "VABRIL",   "VMAIO",     "VJUNHO",
                                 "VJULHO",   "VAGOSTO",    "VSETEMBRO", "VOUTUBRO", "VNOVEMBRO", "VDEZEMBRO"};
    // Adds twelve monthly amounts to a copy of the row. A negative minimum selects the deduction
    // case, where the bounds are swapped and their signs dropped for the draw: -10000 and -5000
    // become a draw from 5000 to 10000, which is then negated. Both bounds must therefore have the
    // same sign.
    const auto mensal = [&](QVariantMap row, int minimo, int maximo) {
        for (const char *m : meses)
            row.insert(QString::fromLatin1(m),
                       minimo < 0 ? Cur(-Amount(r, -maximo, -minimo)) : Money(r, minimo, maximo));
        return row;
    };
    // Monthly forecasts of the city hall's budget revenue codes.
    TFDQuery q;
    // Reads the codes from the sheets already stored, so FillContabilAnexos has to insert its
    // RECDIS rows first. DISTINCT gives one forecast per code even where several sheets share it.
    q.SetConnection(&c);
    q.SetSQL(QStringLiteral(
        "SELECT DISTINCT CODRE FROM RECDIS WHERE DB = :DB AND EMPRESA = :EMPRESA AND EXTRA = 'N'"));
    q.ParamByName(QStringLiteral("DB"), kDb);
    q.ParamByName(QStringLiteral("EMPRESA"), kEntidadePrincipal);
    q.Open();
    QStringList codigos;
    // The codes are collected and the query is closed before the loop below writes, so no cursor
    // is open during the inserts.
    for (q.First(); !q.Eof(); q.Next())
        codigos << q.Fields(0).AsString();
    q.Close();
    // A code that starts with 9 is a deduction and gets negative forecasts, in line with the
    // negative receipts of 9171.51.1.1.00 in the first group.
    for (const QString &codigo : codigos)
        Insert(c, "PREREC",
               mensal({{"CODRE", codigo}}, codigo.startsWith('9') ? -10000 : 1000,
                      codigo.startsWith('9') ? -5000 : 50000));

    // Names of the classification.
    Insert(c, "TABPODER", {{"PODER", "02"}, {"NOME", QStringLiteral("Poder Executivo")}});
    Insert(c, "TABORGAO",
           {{"PODER", "02"}, {"ORGAO", "002"}, {"NOME", QStringLiteral("Prefeitura Municipal")}});
    // RDB$DATABASE has exactly one row in Firebird, so the SELECT yields one row to insert, or
    // none when the unit is already there. CODLO joins power, body and unit: 02, 002 and 01 give
    // 0200201, the code the expense sheets carry.
    for (const auto &[unidade, nome] :
         {std::pair{"01", "Gabinete do Prefeito"}, std::pair{"02", "Secretaria de Obras"}})
        c.ExecSQL(
            QStringLiteral("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME) "
                           "SELECT :DB, :PK, '02', '002', :UNIDADE, :CODLO, :NOME FROM RDB$DATABASE "
                           "WHERE NOT EXISTS (SELECT 1 FROM TABUNIDADE WHERE PODER = '02' AND ORGAO = '002' "
                           "AND UNIDADE = :UNIDADE)"),
            {{"DB", kDb},
             {"PK", NewPk(c)},
             {"UNIDADE", unidade},
             {"CODLO", QStringLiteral("02002") + unidade},
             {"NOME", QString::fromUtf8(nome)}});
    Insert(c, "TABSUBFUNCAO", {{"SUBFUNCAO", "122"}, {"NOME", QStringLiteral("Administração Geral")}});
    Insert(c, "TABSUBFUNCAO", {{"SUBFUNCAO", "361"}, {"NOME", QStringLiteral("Ensino Fundamental")}});
    // a program or project of the plan keeps its one row: the registers meet them by their codes
    for (const auto &[tabela, coluna, codigo, nome] :
         {std::tuple{"TABPROGRAMA", "PROGRAMA", "0001", "Gestão Administrativa"},
          std::tuple{"TABPROJATIV", "PROJATIV", "2001", "Manutenção do Gabinete"},
          std::tuple{"TABPROJATIV", "PROJATIV", "2002", "Folha de Pagamento do Gabinete"},
          std::tuple{"TABPROJATIV", "PROJATIV", "1001", "Construção da Praça Central"}})
        c.ExecSQL(
            QStringLiteral("INSERT INTO %1 (DB, PK_%1, %2, NOME) SELECT :DB, :PK, :CODIGO, :NOME FROM "
                           "RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE DB = :DB AND %2 = :CODIGO)")
                .arg(QLatin1String(tabela), QLatin1String(coluna)),
            {{"DB", kDb}, {"PK", NewPk(c)}, {"CODIGO", codigo}, {"NOME", QString::fromUtf8(nome)}});
    for (const auto &[cat, nome] :
         {std::pair{"3", "Despesas Correntes"}, std::pair{"4", "Despesas de Capital"}})
        Insert(c, "TABCATEGORIA", {{"CATEGORIA", cat}, {"NOME", QString::fromUtf8(nome)}});
    // The four codes read together are the start of a sheet's CATEC: 3, 1, 90 and 11 name the
    // element of 3.1.90.11.00. An element used by a new sheet needs its row here to have a name.
    const struct {
        const char *categoria, *grupo, *modalidade, *elemento, *nome;
    } elementos[] = {{"3", "1", "90", "11", "Vencimentos e Vantagens Fixas - Pessoal Civil"},
                     {"3", "3", "90", "30", "Material de Consumo"},
                     {"4", "4", "90", "51", "Obras e Instalações"}};
    for (const auto &e : elementos)
        Insert(c, "TABELEMENTO",
               {{"CATEGORIA", e.categoria},
                {"GRUPO", e.grupo},
                {"MODALIDADE", e.modalidade},
                {"ELEMENTO", e.elemento},
                {"NOME", QString::fromUtf8(e.nome)}});
    // These are the same three pairs of category and group that the disbursement schedule uses
    // further down.
    for (const auto &[cat, grupo, nome] :
         {std::tuple{"3", "1", "Pessoal e Encargos Sociais"},
          std::tuple{"3", "3", "Outras Despesas Correntes"}, std::tuple{"4", "4", "Investimentos"}})
        Insert(c, "TABGRUPO", {{"CATEGORIA", cat}, {"GRUPO", grupo}, {"NOME", QString::fromUtf8(nome)}});

    // The city hall's budget sheets: classification and appropriation; a special-credit sheet for a work.
    const struct {
        // Sheets 9101 and 9102 were inserted by FillContabilAnexos with their classification only
        // inside CFPRO. The columns set here must agree with it: 02002010412200012001 splits into
        // 02, 002, 01, 04, 122, 0001 and 2001, from power down to project. FUNCAO is left out of
        // the update because the insert already set it.
        int ficha;
        const char *unidade, *subfuncao, *programa, *projativ, *categoria, *grupo, *modalidade, *elemento;
        int dotacao;
    } classificacao[] = {{kFichaDespesa + 1, "01", "122", "0001", "2001", "3", "3", "90", "30", 900000},
                         {kFichaDespesa + 2, "01", "122", "0001", "2002", "3", "1", "90", "11", 2500000}};
    // An UPDATE that matches no row does nothing, so the sheets must exist by now or they would
    // simply stay without classification and appropriation.
    for (const auto &d : classificacao)
        c.ExecSQL(QStringLiteral("UPDATE DESDIS SET PODER = '02', ORGAO = '002', UNIDADE = :UNIDADE, "
                                 "SUBFUNCAO = :SUBFUNCAO, PROGRAMA = :PROGRAMA, PROJATIV = :PROJATIV, "
                                 "CATEGORIA = :CATEGORIA, GRUPO = :GRUPO, MODALIDADE = :MODALIDADE, "
                                 "ELEMENTO = :ELEMENTO, VINGRUPO = '100', DOTAC = :DOTAC "
                                 "WHERE DB = :DB AND FICHA = :FICHA"),
                  {{"DB", kDb},
                   {"FICHA", d.ficha},
                   {"UNIDADE", d.unidade},
                   {"SUBFUNCAO", d.subfuncao},
                   {"PROGRAMA", d.programa},
                   {"PROJATIV", d.projativ},
                   {"CATEGORIA", d.categoria},
                   {"GRUPO", d.grupo},
                   {"MODALIDADE", d.modalidade},
                   {"ELEMENTO", d.elemento},
                   {"DOTAC", d.dotacao}});
    // Sheet 9104 starts with an appropriation of zero and CREDITO ES. What it can spend comes only
    // from the change of 120000 in March below, and the work's commitment of 45000 fits within
    // that.
    const int fichaObra = kFichaDespesa + 4;
    Insert(c, "DESDIS",
           {{"PK_DESDIS", NewPk(c)},
            {"FICHA", fichaObra},
            {"EMPRESA", kEntidadePrincipal},
            {"EXTRA", "N"},
            {"PODER", "02"},
            {"ORGAO", "002"},
            {"UNIDADE", "02"},
            {"FUNCAO", "04"},
            {"SUBFUNCAO", "122"},
            {"PROGRAMA", "0001"},
            {"PROJATIV", "1001"},
            {"CATEGORIA", "4"},
            {"GRUPO", "4"},
            {"MODALIDADE", "90"},
            {"ELEMENTO", "51"},
            {"VINGRUPO", "100"},
            {"CATEC", "4.4.90.51.00"},
            {"CFPRO", "02002020412200011001"},
            {"CODLO", "0200202"},
            {"FONGRUPO", "100"},
            {"FONCODIGO", "0000"},
            {"DOTAC", 0},
            {"CREDITO", "ES"},
            {"RPROC", "N"}});
    // Budget changes: a supplement in February, a reduction in March, the special credit in March.
    int nlanc = kNlancII;
    // The sign of the value makes it a supplement or a reduction. By the end of March sheet 9101
    // has 900000 + 50000 - 20000 = 930000. The 80000 for sheet 9102 is dated June, after the
    // period in which this data has receipts and payments.
    for (const auto &[ficha, mes, valor] :
         {std::tuple{kFichaDespesa + 1, 2, 50000}, std::tuple{kFichaDespesa + 1, 3, -20000},
          std::tuple{fichaObra, 3, 120000}, std::tuple{kFichaDespesa + 2, 6, 80000}})
        Insert(c, "DESALD",
               {{"NLANC", ++nlanc},
                {"FICHA", ficha},
                {"DTLAN", Data(ano, mes, 10)},
                {"VALOR", Cur(Currency::FromInt(valor))}});
    // The disbursement schedule of the city hall.
    for (const auto &[cat, grupo, minimo, maximo] :
         {std::tuple{"3", "1", 150000, 220000}, std::tuple{"3", "3", 40000, 90000},
          std::tuple{"4", "4", 5000, 30000}})
        Insert(
            c, "CRODES",
            mensal({{"EMPRESA", kEntidadePrincipal}, {"CATEGORIA", cat}, {"GRUPO", grupo}}, minimo, maximo));

    // Both counters are captured by reference in the lambdas below, so the order of the calls
    // decides which number each row gets.
    int pkemp = kPkempII, numsub = kNumsubII;
    // Writes a commitment and returns its PKEMP, which the settlement, the payment and any later
    // cancellation need. CODIF is drawn at each call, so even a call with fixed amounts moves the
    // generator on.
    const auto empenho = [&](int ficha, const QString &data, int valor, QVariantMap extra = {}) {
        const int emp = ++pkemp;
        QVariantMap row{{"PK_DESPES", NewPk(c)},
                        {"PKEMP", emp},
                        {"FICHA", ficha},
                        {"NEMPG", emp},
                        {"DATAE", data},
                        {"VADEM", Cur(Currency::FromInt(valor))},
                        {"CATEC", "3.3.90.30.00"},
                        {"TPEM", "OR"},
                        {"SUBEM", "0"},
                        {"CODIF", r.Between(1, 30)}};
        // QVariantMap::insert replaces the value of a key that is already there, so `extra` can
        // override a default such as CATEC, TPEM or NEMPG as well as add columns.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            row.insert(it.key(), it.value());
        Insert(c, "DESPES", row);
        return emp;
    };
    const auto liquidar = [&](int emp, const QString &data, int valor) {
        Insert(c, "VIEWLIQ",
               {{"PK_VIEWLIQ", NewPk(c)},
                {"PKEMP", emp},
                {"NUMSUB", ++numsub},
                {"DATAE", data},
                {"VADEM", Cur(Currency::FromInt(valor))}});
    };
    // A payment takes a new NUMSUB and does not reuse that of the settlement; the two meet only
    // through PKEMP.
    const auto pagar = [&](int emp, const QString &data, int valor) {
        Insert(c, "DESSUB",
               {{"PK_DESSUB", NewPk(c)},
                {"PKEMP", emp},
                {"NUMSUB", ++numsub},
                {"DTPAG", data},
                {"VADEM", Cur(Currency::FromInt(valor))},
                {"VAPAG", Cur(Currency::FromInt(valor))}});
        // This row reads `numsub` without raising it, so it carries the number of the payment just
        // written. It has to stay after that insert. The whole amount falls on account 9001, the
        // bank account made by FillContabilAnexos.
        Insert(c, "RATEIO_PAGAMENTO",
               {{"PK_RATEIO_PAGAMENTO", NewPk(c)},
                {"EMPRESA", kEntidadePrincipal},
                {"PKEMP", emp},
                {"NUMSUB", numsub},
                {"DTLAN", data},
                {"CONTA", "9001"},
                {"VALOR", Cur(Currency::FromInt(valor))}});
    };
    // The work of the special credit, committed and settled in March.
    const int obra = empenho(fichaObra, Data(ano, 3, 15), 45000, {{"CATEC", "4.4.90.51.00"}});
    // Only 30000 of the 45000 is settled and nothing is paid, so the work shows 15000 still to
    // settle and 30000 to pay.
    liquidar(obra, Data(ano, 3, 25), 30000);

    // Unpaid balances of the year before: a processed and an unprocessed sheet.
    const struct {
        // These sheets are marked EXTRA S although they have no FICHA_EXTRA; BALCO and RPROC are
        // what tell the two kinds of unpaid balance apart.
        int ficha;
        const char *balco, *rproc;
    } restos[] = {{kFichaDespesa + 8, "321100", "S"}, {kFichaDespesa + 9, "321200", "N"}};
    for (const auto &x : restos)
        Insert(c, "DESDIS",
               {{"PK_DESDIS", NewPk(c)},
                {"FICHA", x.ficha},
                {"EMPRESA", kEntidadePrincipal},
                {"EXTRA", "S"},
                {"BALCO", x.balco},
                {"RPROC", x.rproc},
                {"FUNCAO", "04"},
                {"CFPRO", "02002010412200012001"},
                {"CATEC", "3.3.90.30.00"},
                {"CODLO", "0200201"},
                {"FONGRUPO", "100"},
                {"FONCODIGO", "0000"}});
    // Committed and settled in full in the year before, so 40000 is carried over; the 25000 paid
    // in March leaves 15000. PROC is made from the earlier year, 2023/118 for 2024.
    const int processado = empenho(kFichaDespesa + 8, Data(ano - 1, 10, 5), 40000,
                                   {{"PROC", QStringLiteral("%1/118").arg(ano - 1)}});
    liquidar(processado, Data(ano - 1, 10, 20), 40000);
    pagar(processado, Data(ano, 3, 12), 25000);
    // Committed the year before but settled only in this one. Of 15000, 13000 is settled in
    // February and 10000 paid in March, and the cancellation below takes off the 2000 never
    // settled, leaving 3000 settled and unpaid.
    const int naoProcessado = empenho(kFichaDespesa + 9, Data(ano - 1, 11, 10), 15000);
    liquidar(naoProcessado, Data(ano, 2, 14), 13000);
    pagar(naoProcessado, Data(ano, 3, 16), 10000);
    // A cancellation is a commitment of its own with a negative value. PKEMPA points to the
    // original, and NEMPG replaces the default so that both show the same commitment number.
    empenho(kFichaDespesa + 9, Data(ano, 3, 20), -2000,
            {{"PKEMPA", naoProcessado}, {"TPEM", "AN"}, {"NEMPG", naoProcessado}});
    // Nothing refers to this one later, so its number is dropped and the 8000 stays open as a
    // whole.
    empenho(kFichaDespesa + 8, Data(ano - 1, 12, 1), 8000);
}

} // namespace

// Demo data of the annex reports: for the city hall and the FUNDEB fund, revenue of January to
// March with a deduction, commitments (one reinforced, one annulled) with settlements and payments,
// payroll commitments, extra-budget receipts and payments, cash and bank movements; the city hall's
// stored signatures.
void FillContabilAnexos(TFDConnection &c, int ano) {
    // The year is part of the seed, so each year has its own data and the same year gives the same
    // data again. The 41 sets this sequence apart from one seeded with kSeed and the year alone.
    TDemoRandom r(kSeed + 41u + std::uint32_t(ano));

    // an analytic code is its own origin, as the other revenue codes of the demo
    for (const auto &rec : kReceitas)
        Insert(c, "RECTAB",
               {{"CODRE", rec.codigo},
                {"NOMRE", QString::fromUtf8(rec.nome).left(60)},
                {"NOMREC", QString::fromUtf8(rec.nome).left(60)},
                {"TIPO", rec.titulo ? "S" : "A"},
                {"VALIDO", "S"},
                {"CODRE_ORIGEM", rec.titulo ? QVariant() : QVariant(QString::fromUtf8(rec.codigo))}});
    for (const auto &f :
         {std::pair{"04", "Administração"}, std::pair{"10", "Saúde"}, std::pair{"12", "Educação"}})
        Insert(c, "TABFUNCAO", {{"FUNCAO", f.first}, {"NOME", QString::fromUtf8(f.second)}});
    // CODLO is again power, body and unit: 02, 090 and 01. The payment sheets of the extra-budget
    // accounts carry this code, and AcertarCaixaAnexos counts their payments only if a unit with
    // it exists, so without this row they would drop out of the cash.
    Insert(c, "TABUNIDADE",
           {{"PK_TABUNIDADE", NewPk(c)},
            {"PODER", "02"},
            {"ORGAO", "090"},
            {"UNIDADE", "01"},
            {"CODLO", "0209001"},
            {"NOME", QStringLiteral("Unidade de Retenções")}});

    // Budget revenue sheets of the city hall (1) and the FUNDEB fund (4), January to March.
    const struct {
        // The bounds apply to each month's receipt. For the deduction both are negative, with the
        // larger amount as the minimum.
        int empresa;
        const char *codigo;
        int minimo, maximo;
    } fichas[] = {{1, "1112.50.0.1.00", 20000, 90000},    {1, "1114.51.1.1.00", 15000, 60000},
                  {1, "1130.00.1.1.00", 2000, 9000},      {1, "1321.00.1.1.00", 500, 3000},
                  {1, "1711.51.1.1.00", 300000, 600000},  {1, "2411.51.1.1.00", 50000, 150000},
                  {1, "9171.51.1.1.00", -120000, -60000}, {4, "1751.50", 150000, 300000}};
    int ficha = kFichaReceita, nlanc = kNlanc;
    // The sheet number is raised first, so the eight entries become sheets 9001 to 9008 in table
    // order. An entry put in the middle would renumber those after it.
    for (const auto &f : fichas) {
        ++ficha;
        Insert(c, "RECDIS",
               {{"PK_RECDIS", NewPk(c)},
                {"FICHA", ficha},
                {"CODRE", f.codigo},
                {"EMPRESA", f.empresa},
                {"EXTRA", "N"},
                {"TOTOR", Money(r, 100000, 2000000)},
                {"FONGRUPO", "100"},
                {"FONCODIGO", "0000"}});
        // Braced lists are evaluated from left to right, so the day is always drawn before the
        // amount. For the deduction the draw is made from 60000 to 120000 and then negated.
        for (int m = 1; m <= 3; ++m)
            Insert(c, "RECEIT",
                   {{"NLANC", ++nlanc},
                    {"FICHA", ficha},
                    {"DTLAN", Data(ano, m, r.Between(2, 27))},
                    {"VAREC",
                     f.minimo < 0 ? Cur(-Amount(r, -f.maximo, -f.minimo)) : Money(r, f.minimo, f.maximo)}});
    }

    // Expense sheets: administration and payroll of the city hall, education of the FUNDEB fund.
    const struct {
        // Sheets 9101 and 9102 get their detailed classification and appropriation later, in
        // FillContabilAnexosII, which finds them by these numbers.
        int ficha, empresa;
        const char *funcao, *cfpro, *catec, *fonte;
    } despesas[] = {{kFichaDespesa + 1, 1, "04", "02002010412200012001", "3.3.90.30.00", "100"},
                    {kFichaDespesa + 2, 1, "04", "02002010412200012002", "3.1.90.11.00", "100"},
                    {kFichaDespesa + 3, 4, "12", "02011011236100022003", "3.1.90.11.00", "150"}};
    for (const auto &d : despesas)
        Insert(c, "DESDIS",
               {{"PK_DESDIS", NewPk(c)},
                {"FICHA", d.ficha},
                {"EMPRESA", d.empresa},
                {"EXTRA", "N"},
                {"FUNCAO", d.funcao},
                {"CFPRO", d.cfpro},
                {"CATEC", d.catec},
                {"CODLO", "0200201"},
                {"FONGRUPO", d.fonte},
                {"FONCODIGO", "0000"},
                {"CREDITO", "OR"},
                {"RPROC", "N"}});
    int pkemp = kPkemp, numsub = 90000;
    // Works like the commitment helper of the second group, but takes the amount as Currency and
    // also stores it in VAORIGINAL. `extra` is applied last and so wins over the defaults.
    auto empenho = [&](int fichaDespesa, const QString &data, Currency valor, const char *catec,
                       QVariantMap extra = {}) {
        const int emp = ++pkemp;
        QVariantMap row{{"PK_DESPES", NewPk(c)},
                        {"PKEMP", emp},
                        {"FICHA", fichaDespesa},
                        {"NEMPG", emp},
                        {"DATAE", data},
                        {"VADEM", Cur(valor)},
                        {"VAORIGINAL", Cur(valor)},
                        {"CATEC", catec},
                        {"TPEM", "OR"},
                        {"CODIF", r.Between(1, 30)}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            row.insert(it.key(), it.value());
        Insert(c, "DESPES", row);
        return emp;
    };
    // An invalid `pagoEm` means settled but not paid, and no payment is written. Otherwise the
    // payment covers the whole settlement and is tied to it by FK_VIEWLIQ and by the same NUMSUB,
    // which is raised once, in the first insert, and only read in the second.
    auto liquidar = [&](int emp, const QString &data, Currency valor, const QVariant &pagoEm) {
        const qint64 pkLiq = NewPk(c);
        Insert(c, "VIEWLIQ",
               {{"PK_VIEWLIQ", pkLiq},
                {"PKEMP", emp},
                {"NUMSUB", ++numsub},
                {"DATAE", data},
                {"VADEM", Cur(valor)}});
        if (pagoEm.isValid())
            Insert(c, "DESSUB",
                   {{"PK_DESSUB", NewPk(c)},
                    {"FK_VIEWLIQ", pkLiq},
                    {"PKEMP", emp},
                    {"NUMSUB", numsub},
                    {"VADEM", Cur(valor)},
                    {"VAPAG", Cur(valor)},
                    {"DTPAG", pagoEm}});
    };
    for (int m = 1; m <= 3; ++m) {
        // Purchases: settled and paid, the last one of March left unpaid.
        for (int k = 0; k < 3; ++k) {
            // The three purchases of a month are five days apart: the first is committed on day 3,
            // settled on 5 and paid on 8, the last on 13, 15 and 18. The one of 13 March gets no
            // payment date, so its full amount is still owed at the end of the quarter.
            const Currency v = Amount(r, 2000, 40000);
            const int emp = empenho(kFichaDespesa + 1, Data(ano, m, 3 + k * 5), v, "3.3.90.30.00");
            liquidar(emp, Data(ano, m, 5 + k * 5), v,
                     m == 3 && k == 2 ? QVariant() : QVariant(Data(ano, m, 8 + k * 5)));
        }
        // Payroll of the month, of both entities.
        for (const auto &[f, emp] : {std::pair{kFichaDespesa + 2, 1}, std::pair{kFichaDespesa + 3, 4}}) {
            // Here `emp` is the entity and `e` the commitment. In March entity 4 gets the
            // reference 03 with the year and the control number 9000 + 30 + 4 = 9034, which stays
            // unique as long as entity numbers have one digit.
            const Currency v = Amount(r, 80000, 200000);
            const int e = empenho(f, Data(ano, m, 1), v, "3.1.90.11.00",
                                  {{"REFFOLHA", QStringLiteral("%1/%2").arg(m, 2, 10, QChar('0')).arg(ano)},
                                   {"FOLHA_CTRL_ID", 9000 + m * 10 + emp}});
            liquidar(e, Data(ano, m, 25), v, Data(ano, m, 28));
        }
    }
    // March: a commitment reinforced and partly settled, another annulled in part.
    const int reforcado =
        empenho(kFichaDespesa + 1, Data(ano, 3, 10), Currency::FromInt(30000), "3.3.90.30.00");
    // The reinforcement is a second commitment that points to the first by PKEMPA and shares its
    // NEMPG. Together they make 35000, of which 12000 is settled and paid, leaving 23000 to
    // settle.
    empenho(kFichaDespesa + 1, Data(ano, 3, 18), Currency::FromInt(5000), "3.3.90.30.00",
            {{"PKEMPA", reforcado}, {"REFORCO", "S"}, {"NEMPG", reforcado}});
    liquidar(reforcado, Data(ano, 3, 20), Currency::FromInt(12000), Data(ano, 3, 22));
    // The partial annulment below brings these 8000 down to 5000, and nothing of it is settled.
    const int anulado = empenho(kFichaDespesa + 1, Data(ano, 3, 12), Currency::FromInt(8000), "3.3.90.30.00");
    empenho(kFichaDespesa + 1, Data(ano, 3, 26), -Currency::FromInt(3000), "3.3.90.30.00",
            {{"PKEMPA", anulado}, {"TPEM", "AN"}, {"NEMPG", anulado}});

    // Extra-budget accounts of the city hall: withholdings, an advance and the transfers account.
    const struct {
        // AcertarCaixaAnexos sorts these accounts by their codes: a BALCO that starts with 3237 is
        // a transfer, while the others count when BALCO_TCE starts with 1 or 2. A new account
        // needs codes that meet one of these tests, or its movements will be missing from the
        // cash.
        int conta;
        const char *balco, *balcoTce, *descricao, *codre;
    } extras[] = {{kExtra + 1, "211100", "218810101", "INSS Retido", "2188.01"},
                  {kExtra + 2, "211200", "218810102", "ISS Retido", "2188.02"},
                  {kExtra + 3, "113100", "113510100", "Adiantamentos Concedidos", "1135.01"},
                  {kExtra + 4, "323700", "351200000", "Transferências Financeiras", "3237.00"}};
    // Each account uses two numbers in turn, one for receipts and one for payments: 9301 and 9302
    // for the first, 9307 and 9308 for the last. Both sheets lead back to the account through
    // FICHA_EXTRA.
    int fichaExtra = kFichaExtra;
    for (const auto &x : extras) {
        Insert(c, "EXTRA",
               {{"PK_EXTRA", NewPk(c)},
                {"EMPRESA", kEntidadePrincipal},
                {"EXTRA", x.conta},
                {"BALCO", x.balco},
                {"BALCO_TCE", x.balcoTce},
                {"DESCRICAO", QString::fromUtf8(x.descricao)}});
        // the receipt side
        const int fReceita = ++fichaExtra;
        Insert(c, "RECDIS",
               {{"PK_RECDIS", NewPk(c)},
                {"FICHA", fReceita},
                {"CODRE", x.codre},
                {"EMPRESA", kEntidadePrincipal},
                {"EXTRA", "S"},
                {"FICHA_EXTRA", x.conta},
                {"BALCO", x.balco}});
        // the payment side
        const int fDespesa = ++fichaExtra;
        Insert(c, "DESDIS",
               {{"PK_DESDIS", NewPk(c)},
                {"FICHA", fDespesa},
                {"EMPRESA", kEntidadePrincipal},
                {"EXTRA", "S"},
                {"FICHA_EXTRA", x.conta},
                {"BALCO", x.balco},
                {"CODLO", "0209001"}});
        for (int m = 2; m <= 3; ++m) {
            // The amount is drawn once and used for the receipt, the commitment, the settlement
            // and the payment. What comes in on the 15th goes out on the 21st, so each account is
            // back where it was within the month.
            const Currency recebido = Amount(r, 1000, 9000);
            Insert(c, "RECEIT",
                   {{"NLANC", ++nlanc},
                    {"FICHA", fReceita},
                    {"DTLAN", Data(ano, m, 15)},
                    {"VAREC", Cur(recebido)}});
            const int emp = empenho(fDespesa, Data(ano, m, 20), recebido, "");
            liquidar(emp, Data(ano, m, 20), recebido, Data(ano, m, 21));
            Insert(c, "RATEIO_PAGAMENTO",
                   {{"PK_RATEIO_PAGAMENTO", NewPk(c)},
                    {"EMPRESA", kEntidadePrincipal},
                    {"PKEMP", emp},
                    {"DTLAN", Data(ano, m, 21)},
                    {"VALOR", Cur(recebido)}});
        }
    }

    // Cash and bank: the account classes and one bank and one cash account with their movements.
    for (const auto &cl :
         {std::pair{"311100", "Caixa"}, std::pair{"311200", "Bancos Conta Movimento"},
          std::pair{"311300", "Aplicações Financeiras"}, std::pair{"311400", "Bancos Vinculados"}})
        Insert(c, "CONPLA", {{"BALCO", cl.first}, {"TITCO", QString::fromUtf8(cl.second)}});
    int reg = kReg;
    // The order matters: the transfers below use index 0 as the bank and index 1 as the cash. The
    // first six digits of the second value are the account's class in CONPLA, 311200 or 311100.
    const std::pair<const char *, const char *> contas[] = {{"9001", "311200001"}, {"9002", "311100001"}};
    for (const auto &[conta, balco] : contas) {
        const qint64 pk = NewPk(c);
        Insert(c, "DESCON",
               {{"PK_DESCON", pk}, {"CONTA", conta}, {"EMPRESA", kEntidadePrincipal}, {"BANCO", "001"}});
        // The opening balance is only stored here; AcertarCaixaAnexos later reads it and writes it
        // as the entry of 1 January.
        Insert(c, "DESCON_DETALHE",
               {{"PK_DESCON_DETALHE", NewPk(c)},
                {"FK_DESCON", pk},
                {"CONTA", conta},
                {"CONTAD", 1},
                {"CONTADNUM", 1},
                {"DESCRICAO", QStringLiteral("Conta %1").arg(conta)},
                {"BALCO_QUVA", balco},
                {"SALDOINICIAL", Money(r, 10000, 300000)}});
    }
    // Transfers between the bank and the cash: what leaves one account enters the other, so the two
    // classes move while the city hall's money stays the same (its receipts and payments reach the bank
    // last, in AcertarCaixaAnexos).
    for (int m = 1; m <= 3; ++m)
        for (int k = 0; k < 2; ++k) {
            // Both amounts are drawn before the two sides are written, so that the sides mirror
            // each other. With 50000 and 20000 the bank gains 30000 and the cash loses 30000.
            // Drawing them inside the inner loop would leave the total unbalanced.
            const QVariant entrada = Money(r, 5000, 90000), saida = Money(r, 1000, 60000);
            for (int lado = 0; lado < 2; ++lado)
                Insert(c, "ORDCAI",
                       {{"REG", ++reg},
                        {"CONTA", contas[lado].first},
                        {"CONTAD", 1},
                        {"DTLAN", Data(ano, m, 5 + k * 10)},
                        {"CREDI", lado == 0 ? entrada : saida},
                        {"DEBIT", lado == 0 ? saida : entrada},
                        {"NOME", QStringLiteral("Transferência entre contas")}});
        }

    // The generator is passed by reference, so the second group goes on from where this one
    // stopped. It also reads the revenue sheets and updates the expense sheets written above, so
    // it cannot be moved before them.
    FillContabilAnexosII(c, ano, r);
    GravarAssinaturas(c);
}

// The city hall's cash follows what it received and paid: the opening balance of each cash and bank
// account as its entry of 1 January, and on the bank account, at the end of each month, the month's
// receipts (budget revenue, extra-budget receipts, transfers received) and payments (budget
// commitments, unpaid balances of earlier years, extra-budget accounts, transfers made), counted as the
// financial trial balance counts them. Run last, when every part has written its rows.
void AcertarCaixaAnexos(TFDConnection &c, int ano) {
    // Each call appends the opening balances and the monthly entries without looking for earlier
    // ones, so it is meant to run once for a database and year.
    const QVariantMap base{{"DB", kDb}, {"E", kEntidadePrincipal}};
    // A scalar can arrive as a Currency or as another type. The first is taken as it is, the rest
    // goes through its text, and text that Parse rejects counts as zero.
    const auto moeda = [](const QVariant &v) {
        if (v.metaType() == QMetaType::fromType<Currency>())
            return v.value<Currency>();
        return Currency::Parse(v.toString()).value_or(Currency());
    };
    // Numbering goes on after the highest REG in the table, so the new entries do not clash with
    // the transfers or with rows of other parts. An empty table starts at 1.
    int reg = c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(REG), 0) FROM ORDCAI WHERE DB = :DB"),
                              {{"DB", kDb}})
                  .toInt();
    const auto lancar = [&](const QString &conta, const QDate &data, const Currency &credito,
                            const Currency &debito, const QString &nome) {
        Insert(c, "ORDCAI",
               {{"REG", ++reg},
                {"CONTA", conta},
                {"CONTAD", 1},
                {"DTLAN", data},
                {"CREDI", Cur(credito)},
                {"DEBIT", Cur(debito)},
                {"NOME", nome}});
    };
    // The balance is summed over the account's detail rows and entered as a credit with no debit.
    // The join with DESCON limits it to accounts that belong to the city hall.
    for (const char *conta : {"9001", "9002"}) {
        QVariantMap p = base;
        p.insert("C", QString::fromLatin1(conta));
        const QVariant inicial = c.ExecSQLScalar(
            QStringLiteral("SELECT CAST(SUM(DD.SALDOINICIAL) AS NUMERIC(18, 2)) FROM DESCON_DETALHE DD "
                           "JOIN DESCON D ON D.CONTA = DD.CONTA AND D.DB = DD.DB "
                           "WHERE DD.DB = :DB AND DD.CONTA = :C AND D.EMPRESA = :E"),
            p);
        lancar(QString::fromLatin1(conta), QDate(ano, 1, 1), moeda(inicial), Currency(),
               QStringLiteral("Saldo de abertura"));
    }
    // The query text becomes a derived table, so its first SELECT has to name the amount V.
    // COALESCE turns a month without rows into zero. The branches are joined with UNION ALL
    // because a plain UNION would drop equal amounts and make the sum too small.
    const auto soma = [&](const QString &sql, const QVariantMap &p) {
        const QVariant v = c.ExecSQLScalar(QStringLiteral("SELECT CAST(COALESCE(SUM(V), 0) AS NUMERIC(18, 2)) "
                                                          "FROM (") +
                                               sql + QStringLiteral(") T"),
                                           p);
        return moeda(v);
    };
    // One row per amount, so that a sum over them adds each entry once.
    const QString recebido =
        QStringLiteral(
            // budget revenue of the levels the trial balance lists
            "SELECT N.MES AS V FROM RECEITA_NIVEL(:I, :F) N JOIN RECDIS D ON D.FICHA = N.FICHA AND D.DB = N.DB "
            "WHERE D.DB = :DB AND D.EMPRESA = :E AND (N.N2 LIKE '1%' OR N.N2 LIKE '2%' OR N.N2 LIKE '7%' "
            "OR N.N2 LIKE '8%' OR N.N1 LIKE '9%') "
            // deposits and realisable assets
            "UNION ALL SELECT C.VAREC FROM RECEIT C JOIN RECDIS F ON F.FICHA = C.FICHA AND F.DB = C.DB "
            "JOIN RECTAB R ON R.CODRE = F.CODRE AND R.DB = F.DB "
            "JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA AND X.EMPRESA = F.EMPRESA AND X.DB = F.DB "
            "WHERE F.DB = :DB AND F.EMPRESA = :E AND F.EXTRA = 'S' AND F.BALCO NOT LIKE '3237%' "
            "AND (X.BALCO_TCE LIKE '1%' OR X.BALCO_TCE LIKE '2%') AND C.DTLAN BETWEEN :I AND :F "
            // transfers received
            "UNION ALL SELECT C.VAREC FROM RECEIT C JOIN RECDIS F ON F.FICHA = C.FICHA AND F.DB = C.DB "
            "JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA AND X.EMPRESA = F.EMPRESA AND X.DB = F.DB "
            "WHERE F.DB = :DB AND F.EMPRESA = :E AND F.EXTRA = 'S' AND F.BALCO LIKE '3237%' AND C.VAREC > 0 "
            "AND C.DTLAN BETWEEN :I AND :F");
    // The branches exclude each other by EXTRA and BALCO, so that no payment is added twice.
    // EXISTS checks for a listed unit without multiplying the rows, as a join would if several
    // sheets matched. A transfer given back is a negative receipt: -500 is left out of the
    // receipts by the test above zero and added here as 500.
    const QString pago = QStringLiteral(
        // budget commitments and unpaid balances of earlier years
        "SELECT P.VAPAG AS V FROM VIEWVAPAG P JOIN DESPES E ON E.PKEMP = P.PKEMP AND E.DB = P.DB "
        "JOIN DESDIS F ON F.FICHA = P.FICHA AND F.DB = P.DB "
        "WHERE P.DB = :DB AND F.EMPRESA = :E AND (F.EXTRA = 'N' OR (F.EXTRA = 'S' AND F.BALCO LIKE '3211%')) "
        "AND P.DTPAG BETWEEN :I AND :F "
        // deposits and realisable assets, of the accounts listed by their unit
        "UNION ALL SELECT P.VAPAG FROM VIEWVAPAG P JOIN DESDIS F ON F.FICHA = P.FICHA AND F.DB = P.DB "
        "JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA AND X.EMPRESA = F.EMPRESA AND X.DB = F.DB "
        "WHERE P.DB = :DB AND F.EMPRESA = :E AND F.EXTRA = 'S' AND F.BALCO NOT LIKE '3211%' "
        "AND F.BALCO NOT LIKE '3237%' AND (X.BALCO_TCE LIKE '1%' OR X.BALCO_TCE LIKE '2%') "
        "AND P.DTPAG BETWEEN :I AND :F AND EXISTS (SELECT 1 FROM DESDIS G "
        "JOIN TABUNIDADE U ON U.CODLO = G.CODLO AND U.DB = G.DB "
        "WHERE G.DB = F.DB AND G.EMPRESA = F.EMPRESA AND G.FICHA_EXTRA = F.FICHA_EXTRA AND G.EXTRA = 'S') "
        // transfers made, and transfers received that were returned
        "UNION ALL SELECT P.VAPAG FROM VIEWVAPAG P JOIN DESDIS F ON F.FICHA = P.FICHA AND F.DB = P.DB "
        "JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA AND X.EMPRESA = F.EMPRESA AND X.DB = F.DB "
        "WHERE P.DB = :DB AND F.EMPRESA = :E AND F.EXTRA = 'S' AND F.BALCO LIKE '3237%' AND P.VAPAG > 0 "
        "AND P.DTPAG BETWEEN :I AND :F "
        "UNION ALL SELECT -C.VAREC FROM RECEIT C JOIN RECDIS F ON F.FICHA = C.FICHA AND F.DB = C.DB "
        "JOIN EXTRA X ON X.EXTRA = F.FICHA_EXTRA AND X.EMPRESA = F.EMPRESA AND X.DB = F.DB "
        "WHERE F.DB = :DB AND F.EMPRESA = :E AND F.EXTRA = 'S' AND F.BALCO LIKE '3237%' AND C.VAREC < 0 "
        "AND C.DTLAN BETWEEN :I AND :F");
    for (int m = 1; m <= 12; ++m) {
        // Going to the first of the next month and one day back gives the right last day for any
        // month: 1 February leads to 1 March and then to the 28th or 29th.
        const QDate inicio(ano, m, 1), fim = inicio.addMonths(1).addDays(-1);
        QVariantMap p = base;
        p.insert("I", inicio);
        p.insert("F", fim);
        // Both queries take the same four parameters, and BETWEEN includes the first and the last
        // day, so the months neither overlap nor leave gaps.
        const Currency entrou = soma(recebido, p), saiu = soma(pago, p);
        // A month without movement gets no entry. If only one side has an amount, the entry is
        // still written with zero on the other, and both totals share one row dated on the last
        // day.
        if (!entrou.IsZero() || !saiu.IsZero())
            lancar(QStringLiteral("9001"), fim, entrou, saiu, QStringLiteral("Receitas e pagamentos do mês"));
    }
}

} // namespace demo
