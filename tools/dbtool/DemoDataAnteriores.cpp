// What the exercises before 2026 read that the other parts of the demo do not give them: the plan in
// its tables before 2026 (the plan, amendment and guidelines laws in PPA_CADASTRO, the programs and
// their targets, the actions by power, organ and unit), with an autarchy reached only through its plan
// action; the guidelines' targets under the codes of 2024; a mini loader and a hand compactor that take
// fuel in March; an advance commitment under a contract (annulled in part in 2024) and, in 2024, an asset
// on a sub-unit the register lacks and a payment by two documents; a third cancellation of carried-over
// commitments on one day; the payment of a carried-over commitment of the entity made to have errors
// whose unit was renamed since its exercise; and the journal numbered with the court's sequence, so that a
// monthly run goes through.
#include "DemoComum.h"
#include "DemoDataAnterior.h"

#include "platform/Currency.h"

namespace demo {

namespace {

// The plan in the tables before 2026, its amendment in force from its publication; and an autarchy of
// the plan's third program.
void PlanoAnterior(TFDConnection &c, int ano) {
    FillPlanoTabelasAnteriores(c, ano, false);

    // An autarchy (entity type 3, which has no court code of its own) without budget, reached only
    // through its plan action: its court type is that of its unit.
    Insert(c, "TABEMPRESA",
           {{"EMPRESA", 9},
            {"NOME", QStringLiteral("Autarquia Municipal de Água e Esgoto de Vila Serena")},
            {"CODAUDESP", 19},
            {"COD_UNID", 9},
            {"TIPO", 3},
            {"DATA_INICIO", QDate(ano, 1, 1)},
            {"INCORPORADO", "N"}});
    Insert(c, "TABUNIDADE",
           {{"PK_TABUNIDADE", NewPk(c)},
            {"PODER", "02"},
            {"ORGAO", "015"},
            {"UNIDADE", "01"},
            {"CODLO", "0201501"},
            {"NOME", QStringLiteral("Superintendência de Água e Esgoto")},
            {"CODAUDESP", 91},
            {"CODTCE", "09"}});
    Insert(c, "RESPONSAVEIS",
           {{"EMPRESA", 9},
            {"CODIGO", 1},
            {"NOME", QStringLiteral("Helena Prado")},
            {"CPF", Cpf(QStringLiteral("714285710"))},
            {"CARGO", QStringLiteral("Superintendente")},
            {"TIPO_RESP", QStringLiteral("1 - Gestor/Ordenador Despesa")},
            {"ATIVO", "S"},
            {"DATA_INICIO", QDate(ano, 1, 1)},
            {"DATA_FIM", QDate(ano, 12, 31)}});
    Insert(c, "PPA_ACOES",
           {{"EMPRESA", 9},
            {"PODER", "02"},
            {"ORGAO", "015"},
            {"UNIDADE", "01"},
            {"TIPO_LANC", "NV"},
            {"PROGRAMA", "0003"},
            {"PROJATIV", "2002"},
            {"ESFERA", "10"},
            {"FUNCAO", "17"},
            {"SUBFUNCAO", "512"},
            {"CODPROG", 3},
            {"META1_FINAL", 12},
            {"META2_FINAL", 12},
            {"META3_FINAL", 12},
            {"META4_FINAL", 12},
            {"ANO1_FINAL", Cur(Currency::FromInt(250000))},
            {"ANO2_FINAL", Cur(Currency::FromInt(260000))},
            {"ANO3_FINAL", Cur(Currency::FromInt(270000))},
            {"ANO4_FINAL", Cur(Currency::FromInt(280000))}});
}

// The fiscal targets of the guidelines law under the LDO_META codes that 2024 reads (current expense 3,
// primary result 9, nominal result 15, net consolidated debt 14), with the values of the 2026 codes.
void MetasLdo2024(TFDConnection &c) {
    for (const auto &[de, para] : {std::pair{8, 3}, std::pair{19, 9}, std::pair{25, 15}, std::pair{24, 14}})
        c.ExecSQL(QStringLiteral("INSERT INTO LDO_META (DB, COD, VCRRA) SELECT FIRST 1 DB, :PARA, VCRRA FROM "
                                 "LDO_META WHERE COD = :DE AND DB = :DB"),
                  {{"DE", de}, {"PARA", para}, {"DB", kDb}});
}

// A mini loader and a hand compactor of the roads' cost centre, fuelled on 4 March.
void Maquinas(TFDConnection &c) {
    const struct {
        int tipo, seq;
        const char *descricao, *placa, *modelo;
        int km, litros;
    } maquinas[] = {{76, 7006, "Mini-carregadeira", "QWE1A06", "Mini-carregadeira Bobcat S450", 900, 60},
                    {77, 7007, "Compactador de mão", "QWE1A07", "Compactador de solo Wacker BS60", 300, 8}};
    for (const auto &m : maquinas) {
        Insert(c, "VEICULO_TIPO",
               {{"CODIGO_TIP", m.tipo}, {"DESCRICAO_TIP", QString::fromUtf8(m.descricao)}});
        Insert(c, "VEICULO",
               {{"SEQUENCIA", m.seq},
                {"PLACA", QLatin1String(m.placa)},
                {"MODELO", QString::fromUtf8(m.modelo)},
                {"ANO", "2022"},
                {"CHASSI", QStringLiteral("MAQ%1").arg(m.seq)},
                {"VINCULO", QStringLiteral("PRÓPRIO")},
                {"HORIMETRO", "S"},
                {"KMINICIAL", Cur(Currency::FromInt(m.km - 100))},
                {"KMATUAL", Cur(Currency::FromInt(m.km))},
                {"CODIGO_TIPO_VEI", m.tipo}});
        Insert(c, "ICADREQ",
               {{"ID_REQUI", 7104},
                {"PLACA", QLatin1String(m.placa)},
                {"CADPRO", "CMB.002"},
                {"EMPRESA", kEntidadePrincipal},
                {"CODCCUSTO", 4},
                {"KM", Cur(Currency::FromInt(m.km))},
                {"QUAN2", Cur(Currency::FromInt(m.litros))},
                {"VIROUKM", "N"}});
    }
}

// An advance to a supplier under contract C0001, on 16 March; in 2024 it is annulled in part on 20 March,
// an annulment that 2024 ties to the contract (2025 ties no advance to one).
void AdiantamentoComContrato(TFDConnection &c, int ano) {
    const QString dotacao = QStringLiteral("SELECT FIRST 1 %1 FROM DESDIS WHERE DB = :DB AND EMPRESA = :E AND "
                                           "ELEMENTO = '39' AND EXTRA = 'N' ORDER BY FICHA, PK_DESDIS");
    const QVariantMap param{{"DB", kDb}, {"E", kEntidadePrincipal}};
    const QVariant ficha = c.ExecSQLScalar(dotacao.arg(QStringLiteral("FICHA")), param);
    const QVariant chave = c.ExecSQLScalar(dotacao.arg(QStringLiteral("PK_DESDIS")), param);
    // what the advance and its annulment share: the sheet and its allocation, number, nature, creditor
    // and binding
    const QVariantMap comum{{"FICHA", ficha},     {"FK_DESDIS", chave},   {"NEMPG", 1007},
                            {"CATEGORIA", "3"},   {"GRUPO", "3"},
                            {"MODALIDADE", "90"}, {"ELEMENTO", "39"},     {"DESDOBRO", "00"},
                            {"CODIF", 2},         {"VINGRUPO", "100"},    {"VINCODIGO", "000000"}};
    auto com = [&comum](QVariantMap proprio) {
        proprio.insert(comum);
        return proprio;
    };
    Insert(c, "DESPES",
           com({{"PK_DESPES", NewPk(c)},
                {"PKEMP", 1007},
                {"DATAE", QDate(ano, 3, 16)},
                {"VADEM", Cur(Currency::FromInt(2500))},
                {"VAORIGINAL", Cur(Currency::FromInt(2500))},
                {"TPEM", "AD"},
                {"LICIT", QStringLiteral("PREGÃO ELETRÔNICO")},
                {"NUMLIC", 2},
                {"CONTRATO", "C0001"},
                {"PROC", QStringLiteral("1007/%1").arg(ano)},
                {"PRODU", QStringLiteral("Adiantamento de despesas de viagem do contrato C0001")}}));
    if (ano == 2024)
        Insert(c, "DESPES",
               com({{"PK_DESPES", NewPk(c)},
                    {"PKEMP", 1008},
                    {"PKEMPA", 1007},
                    {"DATAE", QDate(ano, 3, 20)},
                    {"VADEM", Cur(Currency::FromInt(-500))},
                    {"TPEM", "AN"},
                    {"PRODU", QStringLiteral("Anulação parcial do adiantamento do contrato C0001")}}));
}

// A chair of the city hall bought on 12 March 2024 on sub-unit 99, which the sub-unit register lacks:
// 2024 leaves it out of the assets file, 2025 writes it.
void BemSemSubunidade(TFDConnection &c) {
    const QDate compra(2024, 3, 12);
    const Currency valor = Currency::FromInt(850);
    Insert(c, "PT_CADPAT",
           {{"CODIGO_PAT", 5090},
            {"EMPRESA_PAT", kEntidadePrincipal},
            {"CODIGO_CPL_PAT", QStringLiteral("123110501")},
            {"CODIGO_SET_PAT", 99},
            {"DATAE_PAT", compra},
            {"DT_CONTABIL", compra},
            {"VALAQU_PAT", Cur(valor)},
            {"VALATU_PAT", Cur(valor)},
            {"ORIG_PAT", QStringLiteral("C")},
            {"DISCR_PAT", QStringLiteral("Cadeira fixa de sala de reuniões")}});
    Insert(c, "PT_MOVBEM",
           {{"CODIGO_PAT_MOV", 5090},
            {"CODIGO_CPL_MOV", QStringLiteral("123110501")},
            {"TIPO_MOV", QStringLiteral("A")},
            {"VALOR_MOV", Cur(valor)},
            {"VALOR_VENDA_MOV", Cur(Currency())},
            {"DATA_MOV", compra},
            {"DT_CONTABIL", compra}});
}

// In 2024 the first order of March (5001) pays instalment 1 of commitment 1001 by two documents from
// account 0301: 6,000.00 by cheque 7001 and 4,000.00 by document 7031; its annulment of 1,500.00 on the
// 27th bears cheque 7001's text. 2024 ties the annulment to every paid line of the instalment on the
// account, a record "12" per document; 2025 to the paid line of the same text alone.
void PagamentoEmDoisDocumentos(TFDConnection &c) {
    const QDate data(2024, 3, 16);
    const Currency parte = Currency::FromInt(4000);
    c.ExecSQL(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET VALOR = VALOR - :V WHERE DB = :DB AND ORDPG = 5001 "
                             "AND PKEMP = 1001 AND NUMSUB = 1 AND CHEQORDR = 7001"),
              {{"V", Cur(parte)}, {"DB", kDb}});
    c.ExecSQL(QStringLiteral("UPDATE CHEQORD SET VALOR = VALOR - :V WHERE DB = :DB AND CHEQORD = 7001"),
              {{"V", Cur(parte)}, {"DB", kDb}});
    Insert(c, "CHEQORD",
           {{"CHEQORD", 7031}, {"VALOR", Cur(parte)}, {"CHEQN", "7031"}, {"DTLAN", data}, {"ORDPG", 5001}});
    Insert(c, "RATEIO_PAGAMENTO",
           {{"PK_RATEIO_PAGAMENTO", NewPk(c)},
            {"ORDPG", 5001},
            {"ORDPGSEQ", 1},
            {"EMPRESA", kEntidadePrincipal},
            {"PKEMP", 1001},
            {"NUMSUB", 1},
            {"NEMPG", 1001},
            {"DTLAN", data},
            {"VALOR", Cur(parte)},
            {"CONTA", "0301"},
            {"CONTAD", 1},
            {"CHEQORDR", 7031},
            {"CHEQN", "7031"},
            {"TIPODOCFINAN", 22},
            {"DESCO", Cur(Currency())}});
}

// A cancellation of the second carried-over commitment on the day the first one has two (18 March): the
// carried-over commitments file numbers the cancellations of one day across the file before 2026.
void CancelamentoResto(TFDConnection &c, int ano) {
    Insert(c, "DESPES",
           {{"PK_DESPES", NewPk(c)},
            {"PKEMP", 1213},
            {"PKEMPA", 1202},
            {"FICHA", 950},
            {"NEMPG", 1213},
            {"DATAE", QDate(ano, 3, 18)},
            {"VADEM", Cur(Currency::FromInt(-150))},
            {"TPEM", "AN"},
            {"CODIF", 2},
            {"CODLO_ANT", "0200201"},
            {"CFPRO_ANT", "04.122.0001.2001"},
            {"CATEC_ANT", "3.3.90.30.00"},
            {"ANO_RESTO", QString::number(ano - 1)},
            {"FRG", "1"},
            {"FRC", "00"},
            {"VINGRUPO", "100"},
            {"PRODU", QStringLiteral("Cancelamento parcial do resto a pagar 612")}});
}

// The entity made to have errors pays on 12 March a commitment carried over from the year before whose
// unit was renamed since: the commitment keeps the unit's new code 0201402, which the unit register
// does not hold, and the units' history leads it back to the register's 0201401. 2025 finds the unit
// through the history; 2024 reads the register alone and reports the order without its unit. It sits
// with that entity so that the main entity's runs stay clean in every exercise.
void RestoDeUnidadeRenomeada(TFDConnection &c, int ano) {
    const int emp = kEntidadeComErros;
    const Currency valor = Currency::FromInt(900);
    const QDate pagamento(ano, 3, 12);
    Insert(c, "TABUNIDADE_ANT", {{"CODLO_ATUAL", "0201402"}, {"CODLO_ANT", "0201401"}});
    Insert(c, "DESDIS",
           {{"PK_DESDIS", NewPk(c)},
            {"FICHA", 97950},
            {"EMPRESA", emp},
            {"EXTRA", "R"},
            {"PODER", "02"},
            {"ORGAO", "014"},
            {"UNIDADE", "01"},
            {"CODLO", "0201401"},
            {"BALCO", "321110000"}});
    Insert(c, "DESPES",
           {{"PK_DESPES", NewPk(c)},
            {"PKEMP", 97201},
            {"FICHA", 97950},
            {"NEMPG", 97201},
            {"DATAE", QDate(ano - 1, 11, 10)},
            {"VADEM", Cur(valor)},
            {"VAORIGINAL", Cur(valor)},
            {"TPEM", "OR"},
            {"CODIF", 1},
            {"CODLO_ANT", "0201402"},
            {"CFPRO_ANT", "04.122.0001.2001"},
            {"CATEC_ANT", "3.3.90.30.00"},
            {"ANO_RESTO", QString::number(ano - 1)},
            {"FRG", "1"},
            {"FRC", "00"},
            {"VINGRUPO", "100"},
            {"PRODU", QStringLiteral("Resto a pagar da unidade renomeada")}});
    Insert(c, "VIEWLIQ",
           {{"PK_VIEWLIQ", NewPk(c)},
            {"PKEMP", 97201},
            {"NUMSUB", 1},
            {"DATAE", QDate(ano, 3, 6)},
            {"VADEM", Cur(valor)},
            {"DOC", "NF"},
            {"PRODU", QStringLiteral("Liquidação do resto a pagar da unidade renomeada")}});
    Insert(c, "VIEWLIQ_DOCFISCAL",
           {{"PK_VIEWLIQ_DOCFISCAL", NewPk(c)},
            {"PKEMP", 97201},
            {"NUMSUB", 1},
            {"TIPODOC", "5"},
            {"NUMDOC", "9721"},
            {"DATADOC", QDate(ano, 3, 6)},
            {"VALORDOC", Cur(valor)}});
    // paid from the entity's own account
    ContaDePagamentos(c, "0701", emp, "0201401", "707070",
                      QStringLiteral("Conta de pagamentos da entidade com erros"));
    PagamentoDemo(c, {emp, 97001, 1, 97201, 1, 1, 97201, 1, pagamento, valor, Currency(), 97001, 22,
                      QStringLiteral("97001"),
                      QStringLiteral("Pagamento do resto a pagar da unidade renomeada"),
                      QVariant(QMetaType(QMetaType::QString)), "0701"});
}

// The court's sequence on every journal entry not yet numbered (the lines of one entry share it), in
// the order of the entries' dates, after the numbers already given.
void NumeraDiario(TFDConnection &c) {
    int n = c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(SEQ_SAGRES), 0) FROM CONDIA_TCE")).toInt();
    QList<QVector<QVariant>> lancamentos;
    c.ForEachRow(
        QStringLiteral("SELECT DISTINCT UG, DATAE, IE, EVENTO, CHAVE FROM CONDIA_TCE WHERE SEQ_SAGRES "
                       "IS NULL ORDER BY UG, DATAE, IE, EVENTO, CHAVE"),
        {}, [](const QList<TDbColumn> &) {}, [&](QVector<QVariant> &r) { lancamentos.append(r); });
    for (const QVector<QVariant> &l : lancamentos)
        c.ExecSQL(
            QStringLiteral("UPDATE CONDIA_TCE SET SEQ_SAGRES = :N WHERE SEQ_SAGRES IS NULL AND UG IS NOT "
                           "DISTINCT FROM :U AND DATAE IS NOT DISTINCT FROM :D AND IE IS NOT DISTINCT FROM "
                           ":I AND EVENTO IS NOT DISTINCT FROM :E AND CHAVE IS NOT DISTINCT FROM :K"),
            {{"N", ++n}, {"U", l[0]}, {"D", l[1]}, {"I", l[2]}, {"E", l[3]}, {"K", l[4]}});
}

} // namespace

void FillContabilAnteriores(TFDConnection &c, int ano) {
    // 2023 has its plan and rows of its own (FillPlanejamentoAnterior and the topic fills).
    if (ano >= 2026 || ano < 2024)
        return;
    PlanoAnterior(c, ano);
    if (ano <= 2024)
        MetasLdo2024(c);
    Maquinas(c);
    AdiantamentoComContrato(c, ano);
    CancelamentoResto(c, ano);
    RestoDeUnidadeRenomeada(c, ano);
    if (ano == 2024) {
        BemSemSubunidade(c);
        PagamentoEmDoisDocumentos(c);
    }
    NumeraDiario(c);
}

} // namespace demo
