// The city hall's fleet for the monthly files CVC and ECL: cost centres, vehicle types, fuel and
// lubricant products, five vehicles with their requisitions up to March (the stock bought in January,
// the fuel issued to the vehicles in February and March, one odometer that turned) and two fuel
// commitments of March.
#include "DemoComum.h"

namespace demo {

// Rows are tied together by literal codes: the requisition items repeat the centre codes, plates,
// product codes and requisition ids of the arrays before them, so a code changed in one array must
// change in the others. The budget card and creditor 3 are read back from the database near the
// end, so both have to be inserted before this runs. `ano` moves the requisition and commitment
// dates, while model years and odometer readings stay fixed.
void FillContabilFrota(TFDConnection &c, int ano) {
    const int emp = kEntidadePrincipal;
    // `codigo` is the number the requisition items give as `ccusto`; centre 1 takes the stock
    // entries. Accented descriptions go through fromUtf8, and plain ASCII codes through
    // QLatin1String.
    const struct {
        int codigo;
        const char *unidade, *placa, *descr;
    } centros[] = {{1, "01", nullptr, "Almoxarifado central"},
                   {2, "03", "QWE1A01", "Garagem da Secretaria de Obras"},
                   {3, "04", "QWE1A02", "Transporte escolar"},
                   {4, "03", nullptr, "Manutenção de estradas vicinais"}};
    // A null `placa` is caught before QLatin1String sees it, so the column gets a null of string
    // type instead of an empty text.
    for (const auto &cc : centros)
        Insert(c, "CENTROCUSTO",
               {{"PK_CENTROCUSTO", NewPk(c)},
                {"CODCCUSTO", cc.codigo},
                {"EMPRESA", emp},
                {"PODER", "02"},
                {"ORGAO", "002"},
                {"UNIDADE", QLatin1String(cc.unidade)},
                {"PLACA",
                 cc.placa ? QVariant(QLatin1String(cc.placa)) : QVariant(QMetaType(QMetaType::QString))},
                {"DESCR", QString::fromUtf8(cc.descr)}});

    // Position decides the code: the first type becomes 71 and the last 75, and `veiculos` names
    // these numbers in `tipo`. Inserting a type in the middle would shift the vehicles after it to
    // another type.
    const char *const tipos[] = {"Caminhão basculante", "Ônibus escolar", "Veículo de passeio",
                                 "Motoniveladora", "Roçadeira costal"};
    // The bound is written by hand and has to follow the length of `tipos`.
    for (int i = 0; i < 5; ++i)
        Insert(c, "VEICULO_TIPO", {{"CODIGO_TIP", 71 + i}, {"DESCRICAO_TIP", QString::fromUtf8(tipos[i])}});

    // `tipopro` separates fuels (C) from lubricants (L), and only fuels carry a `tipocomb`; for
    // lubricants it is null and stored as a typed null.
    const struct {
        const char *cadpro, *nome, *tipopro, *tipocomb;
    } produtos[] = {{"CMB.001", "Gasolina comum", "C", "G"},
                    {"CMB.002", "Óleo diesel S10", "C", "D"},
                    {"CMB.003", "Etanol hidratado", "C", "A"},
                    {"LUB.001", "Óleo lubrificante 15W40", "L", nullptr},
                    {"LUB.002", "Graxa de rolamento", "L", nullptr}};
    // The unit follows from the first letter of `tipopro`: CMB.002 is counted in L, LUB.001 in KG.
    // A third product kind would fall into KG unless this test is extended.
    for (const auto &p : produtos)
        Insert(c, "CADEST",
               {{"CADPRO", QLatin1String(p.cadpro)},
                {"DISC1", QString::fromUtf8(p.nome)},
                {"UNID1", p.tipopro[0] == 'C' ? "L" : "KG"},
                {"TIPOPRO", QLatin1String(p.tipopro)},
                {"TIPOCOMB", p.tipocomb ? QVariant(QLatin1String(p.tipocomb))
                                        : QVariant(QMetaType(QMetaType::QString))}});

    // `tipo` points at the codes 71 to 75 inserted just before. The grader is the one vehicle with
    // `horimetro` S, which is why its readings stay in the thousands (6100 at the start) while the
    // road vehicles begin at 15000 or more.
    const struct {
        int seq;
        const char *placa, *modelo, *ano, *vinculo, *horimetro;
        int tipo, kmInicial;
    } veiculos[] = {
        {7001, "QWE1A01", "Caminhão basculante Volkswagen Constellation", "2019", "PRÓPRIO", "N", 71, 84000},
        {7002, "QWE1A02", "Ônibus escolar Marcopolo Volare", "2021", "PRÓPRIO", "N", 72, 52000},
        {7003, "QWE1A03", "Fiat Cronos 1.3", "2023", "LOCADO", "N", 73, 15000},
        {7004, "QWE1A04", "Motoniveladora Caterpillar 120K", "2018", "CEDIDO", "S", 74, 6100},
        {7005, "QWE1A05", "Roçadeira Stihl FS 220", "2024", "PRÓPRIO", "N", 75, 0}};
    // Two values are derived per vehicle: CHASSI from sequence and year, so 7001 of 2019 gives
    // 9BW7001ZZZ002019, and KMATUAL as the initial reading plus 3000, so 84000 gives 87000.
    for (const auto &v : veiculos)
        Insert(c, "VEICULO",
               {{"SEQUENCIA", v.seq},
                {"PLACA", QLatin1String(v.placa)},
                {"MODELO", QString::fromUtf8(v.modelo)},
                {"ANO", QLatin1String(v.ano)},
                {"CHASSI", QStringLiteral("9BW%1ZZZ00%2").arg(v.seq).arg(v.ano)},
                {"VINCULO", QString::fromUtf8(v.vinculo)},
                {"HORIMETRO", QLatin1String(v.horimetro)},
                {"KMINICIAL", Cur(Currency::FromInt(v.kmInicial))},
                {"KMATUAL", Cur(Currency::FromInt(v.kmInicial + 3000))},
                {"CODIGO_TIPO_VEI", v.tipo}});

    // requisitions: 1 the January purchase, then issues of February and March (the 18th both entered
    // and issued: fuel bought at a station for the bus)
    const struct {
        // Repeated as `req` in `itens`, which is how an item finds its requisition.
        int id;
        QDate data;
        // The two flags are independent: 7101 and 7105 only enter stock, 7106 does both, and the
        // other four only issue.
        const char *entr, *said;
    } requisicoes[] = {{7101, QDate(ano, 1, 12), "S", "N"}, {7102, QDate(ano, 2, 9), "N", "S"},
                       {7103, QDate(ano, 2, 23), "N", "S"}, {7104, QDate(ano, 3, 4), "N", "S"},
                       {7105, QDate(ano, 3, 11), "S", "N"}, {7106, QDate(ano, 3, 18), "S", "S"},
                       {7107, QDate(ano, 3, 26), "N", "S"}};
    for (const auto &r : requisicoes)
        Insert(c, "REQUI",
               {{"ID_REQUI", r.id},
                {"DTPAG", r.data},
                {"ENTR", QLatin1String(r.entr)},
                {"SAID", QLatin1String(r.said)}});
    // A null `placa` marks an item that goes into stock on centre 1; the others name the vehicle
    // supplied. `litros` is the quantity in the product's own unit, so for the LUB codes it counts
    // KG. Quantities are kept so that stock never runs short: diesel enters with 6000, the issues
    // apart from 7106 take 2035, and the 160 of 7106 enter and leave together. Readings of a
    // vehicle rise with the requisition date, as 86200, 86900, 88100 and 89300 for QWE1A01.
    const struct {
        int req;
        const char *placa, *cadpro;
        int ccusto, km, litros;
        const char *virou;
    } itens[] = {
        {7101, nullptr, "CMB.001", 1, 0, 3000, "N"},      {7101, nullptr, "CMB.002", 1, 0, 6000, "N"},
        {7101, nullptr, "CMB.003", 1, 0, 800, "N"},       {7101, nullptr, "LUB.001", 1, 0, 120, "N"},
        {7101, nullptr, "LUB.002", 1, 0, 25, "N"},        {7102, "QWE1A01", "CMB.002", 2, 86200, 310, "N"},
        {7102, "QWE1A02", "CMB.002", 3, 53900, 180, "N"}, {7102, "QWE1A03", "CMB.003", 4, 16800, 45, "N"},
        {7103, "QWE1A04", "CMB.002", 4, 6180, 420, "N"},  {7103, "QWE1A01", "LUB.001", 2, 86900, 18, "N"},
        {7104, "QWE1A01", "CMB.002", 2, 88100, 290, "N"}, {7104, "QWE1A03", "CMB.003", 4, 17900, 40, "N"},
        {7104, "QWE1A04", "LUB.002", 4, 6240, 4, "N"},    {7105, nullptr, "CMB.001", 1, 0, 1500, "N"},
        {7106, "QWE1A02", "CMB.002", 3, 55400, 160, "N"}, {7107, "QWE1A01", "CMB.002", 2, 89300, 275, "N"},
        {7107, "QWE1A02", "CMB.002", 3, 56750, 170, "N"}, {7107, "QWE1A04", "CMB.002", 4, 6330, 390, "N"},
        {7107, "QWE1A05", "CMB.001", 1, 12, 20, "S"}};
    // The 0 in `km` of a stock item is only a filler: without a plate KM is stored as null, so it
    // can't be taken for a reading of zero. The item with `virou` S has a reading of 12.
    for (const auto &i : itens)
        Insert(
            c, "ICADREQ",
            {{"ID_REQUI", i.req},
             {"PLACA", i.placa ? QVariant(QLatin1String(i.placa)) : QVariant(QMetaType(QMetaType::QString))},
             {"CADPRO", QLatin1String(i.cadpro)},
             {"EMPRESA", emp},
             {"CODCCUSTO", i.ccusto},
             {"KM", i.placa ? Cur(Currency::FromInt(i.km)) : QVariant(QMetaType(QMetaType::Double))},
             {"QUAN2", Cur(Currency::FromInt(i.litros))},
             {"VIROUKM", QLatin1String(i.virou)}});

    // two fuel commitments of March on the city hall's first consumption sheet
    const QVariant ficha = c.ExecSQLScalar(
        QStringLiteral("SELECT FIRST 1 FICHA FROM DESDIS WHERE DB = :DB AND EMPRESA = :E AND ELEMENTO = '30' "
                       "AND EXTRA = 'N' ORDER BY FICHA"),
        {{"DB", kDb}, {"E", emp}});
    // linked to their allocation and creditor by key, as every other commitment of the demo
    const QVariant dotacao = c.ExecSQLScalar(
        QStringLiteral("SELECT FIRST 1 PK_DESDIS FROM DESDIS WHERE DB = :DB AND FICHA = :F ORDER BY PK_DESDIS"),
        {{"DB", kDb}, {"F", ficha}});
    // The same CODIF 3 is written as a literal in the commitments below, so the key and the code
    // name one creditor; change both together. Ordering by key makes the pick repeatable if
    // several rows share the code.
    const QVariant credor =
        c.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 PK_DESFOR FROM DESFOR WHERE CODIF = 3 ORDER BY PK_DESFOR"));
    // `dia` is a day of March and `valor` whole reais. `desdobro` differs between the two, so each
    // commitment falls under its own expense code.
    const struct {
        int pkemp, dia, valor;
        const char *desdobro;
    } empenhos[] = {{1401, 5, 42000, "01"}, {1402, 19, 3800, "02"}};
    // `pkemp` also serves as commitment number and as the start of PROC, so 1401 in 2026 gives
    // 1401/2026. CATEC repeats the separate classification columns and must agree with them: 3, 3,
    // 90, 30 and desdobro 01 give 3.3.90.30.01. Element 30 is also the filter by which the card
    // was chosen above.
    for (const auto &e : empenhos)
        Insert(c, "DESPES",
               {{"PK_DESPES", NewPk(c)},
                {"PKEMP", e.pkemp},
                {"FICHA", ficha},
                {"FK_DESDIS", dotacao},
                {"FK_DESFOR", credor},
                {"NEMPG", e.pkemp},
                {"DATAE", QDate(ano, 3, e.dia)},
                {"VADEM", Cur(Currency::FromInt(e.valor))},
                {"VAORIGINAL", Cur(Currency::FromInt(e.valor))},
                {"TPEM", "GL"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "30"},
                {"DESDOBRO", QLatin1String(e.desdobro)},
                {"CATEC", QStringLiteral("3.3.90.30.%1").arg(QLatin1String(e.desdobro))},
                {"CODIF", 3},
                {"LICIT", QStringLiteral("OUTROS")},
                {"PROC", QStringLiteral("%1/%2").arg(e.pkemp).arg(ano)},
                {"VINGRUPO", "100"},
                {"VINCODIGO", "000000"},
                {"COD_TCE", QStringLiteral("2026030000%1").arg(e.pkemp)},
                {"PRODU", QStringLiteral("Combustíveis e lubrificantes da frota, empenho %1").arg(e.pkemp)}});
}

} // namespace demo
