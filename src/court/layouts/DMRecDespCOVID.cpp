/*
 * Totals an exercise's COVID-19 revenue and expense by nature and funding source, sends them to
 * the court as one JSON body and records the answer in COLARE_DADOSENVIADOS. A first send runs
 * from ListarRegistrosEnvio through MontaJSON2020 in TransmitirJSON; a resend needs both
 * ListarRegistrosReenvio, for the rows to mark, and CarregarDadosReenvioRecDesCovid19, for the
 * totals, before RetransmitirJSON. Both paths meet in EnviarExercicio, SalvarEnvio, GravarLogEnvio
 * and Finalizar. FErros holds back the record at hand, while FErrosTotal decides the closing
 * message. The total queries stay open between these calls, so an open one is used as it stands
 * and not read again.
 */
#include "court/layouts/DMRecDespCOVID.h"

#include "court/client/session/DMColarePrincipal.h"
#include "court/client/transport/ColareTransmissor.h"
#include "court/layouts/JsonColare.h"
#include "foundation/core/Dialogs.h"
#include "foundation/db/TransacaoEscopo.h"
#include "model/ColareSessao.h"
#include "model/Usuario.h"
#include "platform/Ansi.h"
#include "platform/ValueText.h"


namespace {

const QString kBr = QStringLiteral("\r\n");
// The month is fixed because one send covers the whole exercise. The route, the MES column and the
// audit text all take it from here, so they cannot disagree about the period.
const QString kMes = QStringLiteral("12");

// Starts from the texts common to the layouts and replaces those that name this one. A text not
// set here, such as Solucao or FimEnvioOk, keeps its common wording, so a change there also shows
// in this layout.
TTextosLayout CriarTextos() {
    TTextosLayout t = TextosComunsLayout();
    t.MsgEnvio = QStringLiteral("Erro inesperado no envio dos dados das Receitas/Despesas de COVID-19.");
    t.DetalheEnvio = QStringLiteral("Ocorreu um erro inesperado ao tentar enviar os dados das "
                                    "Receitas/Despesas de COVID-19. O seguinte erro ocorreu:");
    t.MsgSalvarId = QStringLiteral(
        "Erro inesperado ao salvar o ID gerado pelo Colare do envio das Receitas/Despesas de COVID-19.");
    t.DetalheSalvarId =
        QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare "
                       "do envio das Receitas/Despesas de COVID-19. O seguinte erro ocorreu:");
    t.MsgLog = QStringLiteral(
        "Erro inesperado ao salvar o log gerado pelo envio das Receitas/Despesas de COVID-19.");
    t.DetalheLog = QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o log gerado pelo envio das "
                                  "Receitas/Despesas de COVID-19. O seguinte erro ocorreu:");
    t.MsgReenvio = QStringLiteral("Erro inesperado no reenvio dos dados das Receitas e Despesas COVID-19.");
    t.DetalheReenvio = QStringLiteral("Ocorreu um erro inesperado ao tentar reenviar os dados das Receitas "
                                      "e Despesas COVID-19. O seguinte erro ocorreu:");
    t.MsgHomologacao =
        QStringLiteral("Erro inesperado na homologação dos envios das Receitas e Despesas COVID-19.");
    t.DetalheHomologacao = QStringLiteral("Ocorreu um erro inesperado ao tentar homologar os envios das "
                                          "Receitas e Despesas COVID-19. O seguinte erro ocorreu:");
    t.TituloLeitor = QStringLiteral("Erros nas transmissão dos dados das Receitas e Despesas COVID-19.");
    t.LinhaLayoutLog = QStringLiteral("Layout: Receitas e Despesas COVID-19 ");
    t.PrefixoPDFHomologacao = QStringLiteral("HOMOLOG_DE_ENVIO_REC_DES_COVID_");
    t.PDFHomologacaoAusente =
        QStringLiteral("O PDF de Homologação não está vinculado ao envio de Receitas/Despesas Covid-19!");
    t.RotuloChavePDF = QStringLiteral("Chave QUVA do envio de Receitas/Despesas Covid-19: ");
    return t;
}

// The exercise of the entity, as the totals filter it. The totals themselves are the municipality's:
// they take the rows of every entity of the database, each joined within its own entity.
const QString kExercicio = QStringLiteral("(SELECT CAST(MEXER AS INTEGER) FROM CADCLI WHERE DB = :DB)");

// A branch of the revenue totals: revenue proper or (deducoes) the deductions of revenue.
QString RamoReceita(bool deducoes) {
    // The two branches differ in where the nature comes from. Revenue takes it from its own
    // allocation (B.CODRE) with an inner join, so a row without a RECTAB entry drops out. A
    // deduction takes it from the allocation named in FICHADEDUZ with left joins, so a deduction
    // that names none is still summed, with a null nature.
    const QString natureza =
        deducoes ? QStringLiteral("LEFT JOIN RECDIS DED ON DED.DB = A.DB AND DED.FICHA = A.FICHADEDUZ "
                                  "LEFT JOIN RECTAB D ON D.DB = A.DB AND D.CODRE = DED.CODRE ")
                 : QStringLiteral("JOIN RECTAB D ON D.DB = A.DB AND D.CODRE = B.CODRE ");
    // The source follows whichever side carries the pandemic link. When the allocation's link (C)
    // is COVID19 its own group, code and link group are joined; otherwise the row got in through
    // the bank account's link (F), and the account's three parts are used. With both marked, the
    // allocation wins. The arg call belongs to the last literal alone, and the '9%' in it is left
    // untouched because no digit follows that percent sign.
    return QStringLiteral(
               "SELECT SUBSTRING(ORIG.CODRENUMERO FROM 1 FOR 8) AS NATUREZA_RECEITA, "
               "CASE WHEN UPPER(C.FILTROPADRAO) = 'COVID19' THEN B.FONGRUPO || B.FONCODIGO || B.VINGRUPO "
               "ELSE E.FONGRUPO || E.FONCODIGO || E.VINGRUPO END AS FONTE_RECURSO, "
               "SUM(A.VAREC) AS TOTAL_RECEITA "
               "FROM RECEIT A "
               "JOIN RECDIS B ON B.DB = A.DB AND B.FICHA = A.FICHA "
               "JOIN VINCODIGO C ON C.DB = A.DB AND C.VINGRUPO = B.VINGRUPO AND C.VINCODIGO = B.VINCODIGO "
               "JOIN DESCON_DETALHE E ON E.DB = A.DB AND E.CONTA = A.CONTA AND E.CONTAD = A.CONTAD "
               "JOIN VINCODIGO F ON F.DB = A.DB AND F.VINGRUPO = E.VINGRUPO AND F.VINCODIGO = E.VINCODIGO ") +
           natureza +
           QStringLiteral("LEFT JOIN RECTAB ORIG ON ORIG.DB = A.DB AND ORIG.CODRE = D.CODRE_ORIGEM "
                          "WHERE B.EXTRA = 'N' AND B.CODRE %1 LIKE '9%' "
                          "AND EXTRACT(YEAR FROM A.DTLAN) = %2 "
                          "AND (UPPER(C.FILTROPADRAO) = 'COVID19' OR UPPER(F.FILTROPADRAO) = 'COVID19') "
                          "GROUP BY 1, 2")
               .arg(deducoes ? QString() : QStringLiteral("NOT"), kExercicio);
}

// Each branch is already grouped, but the same nature and source can come out of both, so the
// outer query sums once more. A pair with 500.00 in one branch and 80.00 in the other becomes a
// single row of 580.00. Amounts enter with the sign VAREC holds; nothing is negated for
// deductions.
QString SqlReceitas() {
    // UNION ALL: a deduction equal to a revenue of the same nature and source must not vanish.
    return QStringLiteral("SELECT NATUREZA_RECEITA, FONTE_RECURSO, SUM(TOTAL_RECEITA) AS TOTAL_RECEITA "
                          "FROM (") +
           RamoReceita(false) + QStringLiteral(" UNION ALL ") + RamoReceita(true) +
           QStringLiteral(
               ") GROUP BY NATUREZA_RECEITA, FONTE_RECURSO ORDER BY NATUREZA_RECEITA, FONTE_RECURSO");
}

// The expense totals. The first send ties the pandemic link to the commitment, the resend to the
// allocation.
QString SqlDespesas(bool reenvio) {
    // Alias of the table whose link counts: A is the commitment (DESPES), B its allocation
    // (DESDIS). It goes into both the VINCODIGO join and the last part of the source, so the
    // filter and the reported source always speak of the same link. The first send and the resend
    // can therefore give different totals for the same exercise.
    const QString vinculo = reenvio ? QStringLiteral("B") : QStringLiteral("A");
    const QString base =
        QStringLiteral("JOIN DESDIS B ON B.DB = A.DB AND B.FICHA = A.FICHA "
                       "JOIN VINCODIGO C ON C.DB = A.DB AND C.VINGRUPO = %1.VINGRUPO AND C.VINCODIGO = "
                       "%1.VINCODIGO ")
            .arg(vinculo);
    const QString natureza =
        QStringLiteral("REPLACE(COALESCE(A.CATEC_ANT, A.CATEC), '.', '') AS NATUREZA_DESPESA, ");
    // Group and code fall back to the allocation one by one when the commitment has none of its
    // own, so a source may mix both tables. The link group has no such fallback: it comes from the
    // chosen table alone.
    const QString fonte =
        QStringLiteral("COALESCE(A.FRG, B.FONGRUPO) || COALESCE(A.FRC, B.FONCODIGO) || %1.VINGRUPO AS "
                       "FONTE_RECURSO, ")
            .arg(vinculo);
    // Extra-budgetary allocations count only when BALCO begins with 3211. The outer parentheses
    // are needed, since each branch appends further AND conditions that would otherwise bind to
    // the second half of the OR alone.
    const QString alocacao =
        QStringLiteral("((B.EXTRA = 'N') OR (B.EXTRA = 'S' AND B.BALCO LIKE '3211%')) ");
    // Grouping by position lets the three linked branches share this text although their select
    // lists name different tables; it relies on nature and source staying the first two columns.
    const QString covid = QStringLiteral("AND UPPER(C.FILTROPADRAO) = 'COVID19' GROUP BY 1, 2");
    // Keeps %1 open for the date column, because each stage is dated by its own event: the
    // commitment by A.DATAE, the liquidation by L.DATAE, the payment by P.DTLAN. A commitment of
    // 2020 paid in 2021 thus adds to the committed total of 2020 and to the paid total of 2021.
    const QString ano = QStringLiteral("AND EXTRACT(YEAR FROM %1) = ") + kExercicio + QLatin1Char(' ');

    // First branch of the union, so its aliases name the columns for all the others, which leave
    // their amounts unnamed. Every branch fills one of the three amounts and puts a typed zero in
    // the other two, so the outer sum can fold the stages of one nature and source into a single
    // row. The column order must stay the same in every branch.
    const QString empenhado = QStringLiteral("SELECT ") + natureza + fonte +
                              QStringLiteral("SUM(A.VADEM) AS TOTAL_EMPENHADO, CAST(0 AS NUMERIC(18,2)) AS "
                                             "TOTAL_LIQUIDADO, CAST(0 AS NUMERIC(18,2)) AS TOTAL_PAGO "
                                             "FROM DESPES A ") +
                              base + QStringLiteral("WHERE ") + alocacao +
                              ano.arg(QStringLiteral("A.DATAE")) + covid;
    const QString liquidado =
        QStringLiteral("SELECT ") + natureza + fonte +
        QStringLiteral("CAST(0 AS NUMERIC(18,2)), SUM(L.VADEM), CAST(0 AS NUMERIC(18,2)) "
                       "FROM VIEWLIQ L JOIN DESPES A ON A.DB = L.DB AND A.PKEMP = L.PKEMP ") +
        base + QStringLiteral("WHERE ") + alocacao + ano.arg(QStringLiteral("L.DATAE")) + covid;
    const QString pago =
        QStringLiteral("SELECT ") + natureza + fonte +
        QStringLiteral("CAST(0 AS NUMERIC(18,2)), CAST(0 AS NUMERIC(18,2)), SUM(P.VALOR) "
                       "FROM RATEIO_PAGAMENTO P JOIN DESPES A ON A.DB = P.DB AND A.PKEMP = P.PKEMP ") +
        base + QStringLiteral("WHERE ") + alocacao + ano.arg(QStringLiteral("P.DTLAN")) + covid;
    // A commitment whose own link is not the pandemic's but that was paid in the exercise from a
    // pandemic bank account counts under that account's source: its value once, each of its
    // liquidations once and each such payment once, however many of them it has.
    const QString pagamentosCovid =
        QStringLiteral("SELECT P.DB, P.PKEMP, P.VALOR, E.FONGRUPO || E.FONCODIGO || E.VINGRUPO AS FONTE "
                       "FROM RATEIO_PAGAMENTO P "
                       "JOIN DESCON_DETALHE E ON E.DB = P.DB AND E.CONTA = P.CONTA AND E.CONTAD = P.CONTAD "
                       "JOIN VINCODIGO F ON F.DB = E.DB AND F.VINGRUPO = E.VINGRUPO AND F.VINCODIGO = "
                       "E.VINCODIGO WHERE UPPER(F.FILTROPADRAO) = 'COVID19' ") +
        ano.arg(QStringLiteral("P.DTLAN"));
    // DISTINCT reduces the payments to one row per commitment and source before the join. Take a
    // commitment of 1000.00 with liquidations of 600.00 and 400.00 and three payments from one
    // pandemic account: X has one row, so the commitment adds 1000.00 and the liquidations
    // 1000.00. Joined to the payments directly, each would be counted three times.
    const QString fontesCovid = QStringLiteral("(SELECT DISTINCT DB, PKEMP, FONTE FROM (") + pagamentosCovid +
                                QStringLiteral(") Y) X ON X.DB = A.DB AND X.PKEMP = A.PKEMP ");
    // Takes just the commitments the three linked branches left out: the C join is the same and
    // the comparison is reversed, so none is counted by both routes. COALESCE matters because a
    // null FILTROPADRAO compared with <> gives unknown and the row would be lost. No date is
    // tested here; the exercise is already applied to the payments in pagamentosCovid. A
    // commitment without any liquidation is left out.
    const QString semVinculoCovid =
        QStringLiteral("WHERE ") + alocacao +
        QStringLiteral("AND UPPER(COALESCE(C.FILTROPADRAO, 'X')) <> 'COVID19' AND EXISTS (SELECT 1 FROM "
                       "VIEWLIQ LQ WHERE LQ.DB = A.DB AND LQ.PKEMP = A.PKEMP) GROUP BY 1, 2");
    const QString contaCovidEmpenhado =
        QStringLiteral("SELECT ") + natureza +
        QStringLiteral("X.FONTE, SUM(A.VADEM), CAST(0 AS NUMERIC(18,2)), CAST(0 AS NUMERIC(18,2)) "
                       "FROM DESPES A ") +
        base + QStringLiteral("JOIN ") + fontesCovid + semVinculoCovid;
    const QString contaCovidLiquidado =
        QStringLiteral("SELECT ") + natureza +
        QStringLiteral("X.FONTE, CAST(0 AS NUMERIC(18,2)), SUM(L.VADEM), CAST(0 AS NUMERIC(18,2)) "
                       "FROM VIEWLIQ L JOIN DESPES A ON A.DB = L.DB AND A.PKEMP = L.PKEMP ") +
        base + QStringLiteral("JOIN ") + fontesCovid + semVinculoCovid;
    // Joins the payments themselves and not the distinct sources, because here each payment has to
    // be added: 300.00, 300.00 and 400.00 give 1000.00. DISTINCT on the amounts would merge the
    // two equal ones.
    const QString contaCovidPago =
        QStringLiteral("SELECT ") + natureza +
        QStringLiteral("X.FONTE, CAST(0 AS NUMERIC(18,2)), CAST(0 AS NUMERIC(18,2)), SUM(X.VALOR) "
                       "FROM DESPES A ") +
        base + QStringLiteral("JOIN (") + pagamentosCovid +
        QStringLiteral(") X ON X.DB = A.DB AND X.PKEMP = A.PKEMP ") + semVinculoCovid;
    const QString contaCovid = contaCovidEmpenhado + QStringLiteral(" UNION ALL ") + contaCovidLiquidado +
                               QStringLiteral(" UNION ALL ") + contaCovidPago;
    // The linked branches and the account branches may yield the same nature and source, so the
    // final sum joins them. UNION ALL is needed here too: equal rows from two branches are
    // separate money.
    return QStringLiteral("SELECT NATUREZA_DESPESA, FONTE_RECURSO, SUM(TOTAL_EMPENHADO) AS TOTAL_EMPENHADO, "
                          "SUM(TOTAL_LIQUIDADO) AS TOTAL_LIQUIDADO, SUM(TOTAL_PAGO) AS TOTAL_PAGO FROM (") +
           empenhado + QStringLiteral(" UNION ALL ") + liquidado + QStringLiteral(" UNION ALL ") + pago +
           QStringLiteral(" UNION ALL ") + contaCovid +
           QStringLiteral(
               ") GROUP BY NATUREZA_DESPESA, FONTE_RECURSO ORDER BY NATUREZA_DESPESA, FONTE_RECURSO");
}

// The send-log rows of this layout in the exercise and environment.
QString SqlEnvios(const QString &selecao, const QString &condicao) {
    // selecao must end with a comma, since A.* follows it, and condicao must begin with AND. One
    // :DB value serves both the log filter and the subselect of the exercise. Rows without a court
    // id are left out, as there would be nothing to resend or homologate. SalvarEnvio writes
    // kOrigem into ORIGEM, so a row is listed again only while that constant matches this text,
    // ignoring case.
    return QStringLiteral("SELECT ") + selecao +
           QStringLiteral(
               " A.* FROM COLARE_DADOSENVIADOS A WHERE A.DB = :DB "
               "AND UPPER(A.ORIGEM) = 'ENVIO_RECEITAS_DESPESAS_COVID19' AND A.IDCOLARE IS NOT NULL "
               "AND A.ANO = ") +
           kExercicio + QLatin1Char(' ') + condicao + QStringLiteral(" ORDER BY A.ID");
}

QString Mensagem(const std::exception &e) {
    // An EZuvError already holds its text as a QString, which is taken as it is. Other exceptions
    // offer only bytes, read here in the system's local encoding.
    if (const auto *z = dynamic_cast<const EZuvError *>(&e))
        return z->Message();
    return QString::fromLocal8Bit(e.what());
}

// The resend's own send-log and audit rows (the family's texts name a source row).
const QString kMsgSalvarReenvio = QStringLiteral(
    "Erro inesperado ao salvar o ID gerado pelo Colare no reenvio das Receitas e Despesas COVID-19.");
const QString kDetalheSalvarReenvio =
    QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare no reenvio das "
                   "Receitas e Despesas COVID-19. O seguinte erro ocorreu:");
const QString kMsgLogReenvio =
    QStringLiteral("Erro inesperado ao salvar o log gerado pelo reenvio das Receitas e Despesas COVID-19.");
const QString kDetalheLogReenvio = QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o log gerado "
                                                  "pelo reenvio das Receitas e Despesas COVID-19. O seguinte "
                                                  "erro ocorreu:");

// One key of a total's object: its column and whether it is an amount (else a code).
struct TChaveTotal {
    // The names are kept as bare pointers, which works because the callers pass string literals; a
    // temporary string's buffer would not outlive the list.
    const char *Chave;
    const char *Campo;
    bool Valor;
};

// The object of one side: the "nothing for the pandemic" flag, then one element per row. A query
// never opened counts as empty.
TJson Totais(TClientDataSet &ds, const char *flag, const char *lista,
             std::initializer_list<TChaveTotal> chaves) {
    TJson linhas = TJson::array();
    // First rewinds the cursor, so the same open query can be read again for each row being
    // resent. A closed query gives the same result as one without rows, which is why both senders
    // check that the totals are open before building the JSON.
    if (ds.Active())
        for (ds.First(); !ds.Eof(); ds.Next()) {
            TJson o = TJson::object();
            for (const TChaveTotal &c : chaves) {
                // An amount as the other layouts send it (a whole amount without a fraction); a code is a
                // whole number, 0 only when missing, and any other text raises naming its column.
                o[c.Chave] = c.Valor ? jsoncolare::Numero(ds, c.Campo) : TJson(jsoncolare::Inteiro(ds, c.Campo));
            }
            linhas.push_back(std::move(o));
        }
    TJson r = TJson::object();
    // Derived from the list and read before it is moved into the object, because a moved-from list
    // no longer tells whether there were rows. Two rows give false and two elements; no rows give
    // true and an empty array, so flag and list cannot contradict each other.
    r[flag] = linhas.empty();
    r[lista] = std::move(linhas);
    return r;
}

} // namespace

TDMRecDespCOVID::TDMRecDespCOVID(QObject *parent, TContextoLayoutColare contexto)
    : TDMLayoutColare(parent, std::move(contexto)) {
    // The base has taken over the context by now, so Conexao() can be used. Only the four total
    // queries are bound here.
    for (TFDQuery *q : {&qryVisualizaEnvioReceita, &qryVisualizaEnvioDespesa, &qryVisualizaReenvioReceita,
                        &qryVisualizaReenvioDespesa})
        q->SetConnection(Conexao());
}

const TTextosLayout &TDMRecDespCOVID::Textos() const {
    // Built on the first call and then shared by every instance; the returned reference stays
    // valid for the rest of the program, so callers may hold on to it.
    static const TTextosLayout t = CriarTextos();
    return t;
}

int TDMRecDespCOVID::CodigoAmbiente() const {
    // A session given in the context wins over the global one. Without either the method throws,
    // so no log row is listed or written under an unknown environment.
    TDMColarePrincipal *s = Contexto().Sessao ? Contexto().Sessao : DMColarePrincipal;
    if (!s)
        throw EZuvError(QStringLiteral("A sessão do Colare não está aberta."));
    return TColareAmbienteHelper::ToInteger(s->Ambiente());
}

// Closes the query before changing its text, which makes a second call a full reload for the
// current DB. The statement may use no parameter other than :DB, as no other is filled in.
void TDMRecDespCOVID::AbrirTotais(TFDQuery &q, const QString &sql) {
    q.Close();
    q.SetSQL(sql);
    q.SetParam(QStringLiteral("DB"), DB());
    q.Open();
}

void TDMRecDespCOVID::ListarRegistrosEnvio() {
    AbrirTotais(qryVisualizaEnvioReceita, SqlReceitas());
    AbrirTotais(qryVisualizaEnvioDespesa, SqlDespesas(false));
}

// Same revenue statement as the first send, but the expense is tied to the allocation's link. It
// fills queries of its own, so loading a resend leaves the totals prepared for a first send alone.
void TDMRecDespCOVID::CarregarDadosReenvioRecDesCovid19() {
    AbrirTotais(qryVisualizaReenvioReceita, SqlReceitas());
    AbrirTotais(qryVisualizaReenvioDespesa, SqlDespesas(true));
}

void TDMRecDespCOVID::ListarRegistrosReenvio() {
    TFDQuery &q = qryVisualizaReenvio;
    // A filter left over from an earlier listing would hide rows of the new one, so it is removed
    // before the query is reopened.
    q.SetFiltered(false);
    q.SetFilter(QString());
    q.Close();
    q.SetSQL(
        SqlEnvios(QStringLiteral("'N' AS ENVIAR,"), QStringLiteral("AND A.CODAMBIENTEENVIO = :AMBIENTE")));
    q.SetParam(QStringLiteral("DB"), DB());
    q.SetParam(QStringLiteral("AMBIENTE"), CodigoAmbiente());
    q.Open();
    // ENVIAR is a computed column that gets edited to mark rows. Lifting the required flag from
    // the fields lets such an edit be posted even if another column of the log row is empty.
    for (int i = 0; i < q.FieldCount(); ++i)
        q.Fields(i).SetRequired(false);
}

QString TDMRecDespCOVID::SqlVisualizaNaoHomologados(const QString &condicaoIds) const {
    // The added columns do not exist in the log table; the casts fix their widths, so that values
    // of up to 2, 4 and 100 characters can be put in them later. condicaoIds must bring its own
    // parentheses, as it is placed right after IN. The environment is written into the text, which
    // leaves :DB as the only parameter to bind.
    return SqlEnvios(QStringLiteral("'N' AS HOMOLOGAR, CAST('' AS VARCHAR(2)) AS MESREF, "
                                    "CAST('' AS VARCHAR(4)) AS ANOREF, CAST('' AS VARCHAR(100)) AS RECIBO,"),
                     QStringLiteral("AND A.IDCOLARE IN %1 AND A.CODAMBIENTEENVIO = %2")
                         .arg(condicaoIds)
                         .arg(CodigoAmbiente()));
}

QString TDMRecDespCOVID::ChaveRegistro(TClientDataSet &ds) const {
    // The key is the log row's own ID, not the court's id: SalvarEnvio and PDFHomologacao look the
    // row up by it.
    return ds.FieldByName(QStringLiteral("ID")).AsString().trimmed();
}

QString TDMRecDespCOVID::RotuloRegistro(TClientDataSet &ds) const {
    return Textos().RotuloChavePDF + ChaveRegistro(ds);
}

QString TDMRecDespCOVID::Exercicio() {
    // No CADCLI row for the DB gives an empty text here rather than an error; ExercicioDoEnvio
    // then reads it as 0 and refuses the send.
    const QVariant v = Conexao()->ExecSQLScalar(QStringLiteral("SELECT MEXER FROM CADCLI WHERE DB = :DB"),
                                                {{QStringLiteral("DB"), DB()}});
    return v.toString().trimmed();
}

// Builds the same body for a first send and a resend; only the type and the reason differ, and a
// first send passes both empty. The totals come from whichever pair of queries the caller hands
// over, and reading them moves their cursors.
QString TDMRecDespCOVID::MontaJSON2020(TClientDataSet &receitas, TClientDataSet &despesas,
                                       const QString &TipoEnvio, const QString &Motivo,
                                       const QString &exercicio) {
    TJson j = TJson::object();
    jsoncolare::TipoEnvioEMotivo(j, TipoEnvio, Motivo);
    j["anoBalanco"] = exercicio.trimmed().toInt();

    j["receitasCovid"] = Totais(receitas, "naoHouveReceitaEspecificaParaCOVID", "listaDeReceitasCovid",
                                {{"naturezaReceita", "NATUREZA_RECEITA", false},
                                 {"codFonteRecursos", "FONTE_RECURSO", false},
                                 {"valorReceitaCovid", "TOTAL_RECEITA", true}});
    j["despesasCovid"] = Totais(despesas, "naoHouveDespesaEspecificaParaCOVID", "listaDeDespesasCovid",
                                {{"naturezaDespesa", "NATUREZA_DESPESA", false},
                                 {"codFonteRecursos", "FONTE_RECURSO", false},
                                 {"valorDespesaEmpenhadaCovid", "TOTAL_EMPENHADO", true},
                                 {"valorDespesaLiquidadaCovid", "TOTAL_LIQUIDADO", true},
                                 {"valorDespesaPagaCovid", "TOTAL_PAGO", true}});
    return TColareJson::Escrever(j);
}

// Records an id without receipt, type or reason, so the row is stored with type 1 and a null
// reason.
void TDMRecDespCOVID::SalvarIdColare(const QString &chave, const QString &id) {
    SalvarEnvio(chave, Exercicio(), id, QString(), QString(), QString());
}

void TDMRecDespCOVID::SalvarEnvio(const QString &chave, const QString &exercicio, const QString &id,
                                  const QString &recibo, const QString &TipoReenvio, const QString &Motivo) {
    TDMColarePrincipal *s = Contexto().Sessao ? Contexto().Sessao : DMColarePrincipal;
    const TRepresentacao *rep = s ? s->RepresentacaoSelecionada() : nullptr;
    const IUsuario *u = Usuario();
    // A blank type marks a first send: it is stored as type 1 with a null reason, even if a reason
    // was passed. A resend stores the type it was given.
    const bool comTipo = !TipoReenvio.trimmed().isEmpty();
    // The log keeps the court's id as a whole number: any other id is refused, never kept as 0 (and one
    // beyond the column's range is refused by the write itself).
    const qint64 idColare = StrToInt64(id.trimmed());
    // One set of values feeds both the UPDATE and the INSERT, so a new column has to be added here
    // and in both statements. Characters are replaced before the cut, which makes the limit count
    // what is really stored. CodigoAmbiente throws without a session, and that happens before
    // anything is written.
    QVariantMap p{
        {QStringLiteral("DB"), DB()},
        {QStringLiteral("AMBIENTE"), CodigoAmbiente()},
        {QStringLiteral("ORIGEM"), kOrigem},
        {QStringLiteral("TIPO"), comTipo ? TipoReenvio.trimmed().toInt() : 1},
        // The court holds the whole reason: the log keeps what its column can (MOTIVOREENVIO), a
        // character the database's code page has not as '?'.
        {QStringLiteral("MOTIVO"), comTipo ? QVariant(NoWindows1252(Motivo).left(1024)) : QVariant()},
        {QStringLiteral("DATA"), Agora()},
        {QStringLiteral("SPC"), TColareLayoutsHelper::ToInteger(TColareLayouts::RecDesCovid19)},
        {QStringLiteral("MES"), kMes.toInt()},
        {QStringLiteral("ANO"), exercicio.toInt()},
        {QStringLiteral("IDCOLARE"), idColare},
        {QStringLiteral("RECIBO"), recibo},
        // The court holds the exercise already: a name longer than its column is cut to it, and the
        // court's texts keep a character the database's code page has not as '?', rather than the
        // court's id being lost.
        {QStringLiteral("UNOME"), u ? NoWindows1252(u->Nome()).left(40) : QString()},
        {QStringLiteral("ULOGIN"), u ? NoWindows1252(u->Login()).left(30) : QString()},
        {QStringLiteral("REPID"), rep ? QVariant(rep->Codigo) : QVariant()},
        {QStringLiteral("REPNOME"), rep ? QVariant(NoWindows1252(rep->Representacao).left(150)) : QVariant()},
        {QStringLiteral("REPUNIDADE"), rep ? QVariant(NoWindows1252(rep->Unidade).left(150)) : QVariant()},
    };
    const QString valores =
        QStringLiteral("CODAMBIENTEENVIO = :AMBIENTE, ORIGEM = :ORIGEM, IDORIGEM = :ORIGEM, "
                       "CODTIPOENVIO = :TIPO, MOTIVOREENVIO = :MOTIVO, DATAENVIO = :DATA, CODSPC = :SPC, "
                       "CODSLP = 1, MES = :MES, ANO = :ANO, IDCOLARE = :IDCOLARE, RECIBO_ENVIO = :RECIBO, "
                       "USUARIONOME = :UNOME, USUARIOLOGIN = :ULOGIN, REPRESENTACAOID = :REPID, "
                       "REPRESENTACAONOME = :REPNOME, REPRESENTACAOUNIDADE = :REPUNIDADE");
    // A row found is edited; a key that finds none (the row was removed meanwhile) gets a new row, so
    // the court's id is kept.
    if (!chave.trimmed().isEmpty()) {
        // The ID goes into a copy because the INSERT below has no such parameter and uses p
        // unchanged.
        QVariantMap comId = p;
        comId.insert(QStringLiteral("ID"), chave.trimmed().toLongLong());
        const int n = Conexao()->ExecSQL(QStringLiteral("UPDATE COLARE_DADOSENVIADOS SET ") + valores +
                                             QStringLiteral(" WHERE DB = :DB AND ID = :ID"),
                                         comId);
        // Exactly one changed row means the existing entry now holds the new id and receipt. With
        // 0 rows the code goes on to the INSERT.
        if (n == 1)
            return;
    }
    Conexao()->ExecSQL(
        QStringLiteral("INSERT INTO COLARE_DADOSENVIADOS (DB, ID, CODAMBIENTEENVIO, ORIGEM, IDORIGEM, "
                       "CODTIPOENVIO, MOTIVOREENVIO, DATAENVIO, CODSPC, CODSLP, MES, ANO, IDCOLARE, "
                       "RECIBO_ENVIO, USUARIONOME, USUARIOLOGIN, REPRESENTACAOID, REPRESENTACAONOME, "
                       "REPRESENTACAOUNIDADE) VALUES (:DB, 0, :AMBIENTE, :ORIGEM, :ORIGEM, :TIPO, :MOTIVO, "
                       ":DATA, :SPC, 1, :MES, :ANO, :IDCOLARE, :RECIBO, :UNOME, :ULOGIN, :REPID, :REPNOME, "
                       ":REPUNIDADE)"),
        p);
}

void TDMRecDespCOVID::GravarLogEnvio(const QString &exercicio, const QString &id, const QString &recibo,
                                     const QString &chave, const QString &idAnterior,
                                     const QString &reciboAnterior, bool reenvio) {
    // Without a court id nothing was accepted, so there is no event to audit.
    if (id.trimmed().isEmpty())
        return;
    const IUsuario *u = Usuario();
    const QString data = Agora().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    QString log = QStringLiteral("Usuário Login: ") + (u ? u->Login() : QString()) + kBr +
                  QStringLiteral("Usuário Nome: ") + (u ? u->Nome() : QString()) + kBr + kBr +
                  Textos().LinhaLayoutLog + kBr;
    // A resend also notes the log row's key and the previous id and receipt. SalvarEnvio has by
    // then overwritten those in the row, so the caller must read them beforehand and this text is
    // where they remain.
    if (!reenvio)
        log += QStringLiteral("Tipo Envio: Inicial ") + kBr + QStringLiteral("Mês Envio: ") + kMes + kBr +
               QStringLiteral("Ano Envio: ") + exercicio + kBr + QStringLiteral("Data Envio: ") + data + kBr +
               QStringLiteral("Chave Colare: ") + id + kBr + QStringLiteral("Recibo do envio: ") + recibo;
    else
        log += QStringLiteral("Tipo Envio: Reenvio ") + kBr + QStringLiteral("Mês Reenvio: ") + kMes + kBr +
               QStringLiteral("Ano Reenvio: ") + exercicio + kBr + QStringLiteral("Data Reenvio: ") + data +
               kBr + QStringLiteral("Chave QUVA: ") + chave + kBr +
               QStringLiteral("Chave Colare Anterior: ") + idAnterior + kBr +
               QStringLiteral("Chave Colare: ") + id + kBr + QStringLiteral("Recibo Anterior: ") +
               reciboAnterior + kBr + QStringLiteral("Recibo do Reenvio: ") + recibo;
    GravarLogDB(reenvio ? QStringLiteral("ALTEROU") : QStringLiteral("INCLUIU"),
                QStringLiteral("COLARE_DADOSENVIADOS"), log);
}

void TDMRecDespCOVID::Finalizar(bool reenvio, bool cancelado) {
    // Drops the sent body at the end of every run, whether it succeeded, failed or was cancelled.
    // Cancelling is tested before the errors, so a cancelled run shows its own warning even if an
    // earlier row had failed.
    FJSONEnviado.clear();
    const TTextosLayout &t = Textos();
    if (cancelado)
        TDialogsFactory::Warning(
            reenvio ? QStringLiteral("Reenvio cancelado pelo usuário: as Receitas e Despesas COVID-19 não foram "
                                     "reenviadas.")
                    : QStringLiteral("Transmissão cancelada pelo usuário: as Receitas e Despesas COVID-19 não "
                                     "foram enviadas."));
    else if (FErrosTotal == 0)
        TDialogsFactory::Info(t.FimEnvioOk);
    else
        TDialogsFactory::Error(reenvio ? t.FimReenvioErro : t.FimEnvioErro);
}

QString TDMRecDespCOVID::ExercicioDoEnvio() {
    const QString exercicio = Exercicio();
    // The court has no pandemic layout before 2020: say so rather than show a success.
    if (exercicio.toInt() < 2020)
        throw EZuvError(QStringLiteral("O envio das Receitas e Despesas COVID-19 só existe a partir do "
                                       "exercício de 2020 (exercício atual: %1).")
                            .arg(exercicio));
    return exercicio;
}

void TDMRecDespCOVID::EnviarExercicio(const QString &URL, TRESTRequestMethod Metodo, const QString &JSON,
                                      QString &Id, QString &Recibo) {
    // Id and Recibo are written only when there is an answer, so callers must pass them in empty
    // and take an empty Id as not sent. The receipt is optional: an answer without one still
    // counts as a send.
    if (auto r = EnviarCorpo(URL, Metodo, JSON, QStringLiteral("arquivo.id"))) {
        Id = TColareJson::TextoCaminho(*r, QStringLiteral("arquivo.id"));
        if (TColareJson::ExisteCaminho(*r, QStringLiteral("arquivo.recibo")))
            Recibo = TColareJson::TextoCaminho(*r, QStringLiteral("arquivo.recibo"));
    }
}

void TDMRecDespCOVID::TransmitirJSON() {
    const TTextosLayout &t = Textos();
    FErrosTotal = 0;
    FErros = 0;
    FJSONEnviado.clear();
    QString exercicio, id, recibo;
    qint64 incerto = 0; // the LOG_DB row of a try not yet settled
    try {
        exercicio = ExercicioDoEnvio();
        // If either query is closed both are reopened, so revenue and expense are read together.
        // When both are open, the totals already listed are the ones sent.
        if (!qryVisualizaEnvioReceita.Active() || !qryVisualizaEnvioDespesa.Active())
            ListarRegistrosEnvio();
        const QString json = MontaJSON2020(qryVisualizaEnvioReceita, qryVisualizaEnvioDespesa, QString(),
                                           QString(), exercicio);
        if (!json.trimmed().isEmpty() && FErros == 0) {
            FJSONEnviado = json;
            const QString url = BaseURLEnvio() + TColareRotas::GetRecursoRecepcaoEnviar(
                                                     getSiglaPrestacao(), getSiglaLayout(), kMes, exercicio);
            // One send of the exercise: an earlier try without an answer is looked for at the court.
            EnviarPrimeiraVez(
                QStringLiteral("COLARE_DADOSENVIADOS"), exercicio, kMes, exercicio, json,
                [&] { EnviarExercicio(url, TRESTRequestMethod::rmPOST, json, id, recibo); }, id, recibo,
                incerto);
        }
    } catch (const ETransporteCancelado &) {
        // A cancelled send leaves at once: no log row, no audit text and no error entry, just the
        // warning.
        Finalizar(false, true);
        return;
    } catch (const std::exception &e) {
        AdicionarErro(QStringLiteral("E"), t.MsgEnvio, t.DetalheEnvio + kBr + Mensagem(e), t.Solucao);
    }
    // Reached after errors too, so both conditions are needed: an id alone is not stored once an
    // error has been noted for this send.
    if (!id.trimmed().isEmpty() && FErros == 0) {
        try {
            // The row and the settling of the try are one write: a row kept with its try still open
            // would be stored a second time when the next send finds the court's send from the try.
            TTransacaoEscopo transacao(*Conexao());
            // The empty key makes SalvarEnvio insert a new row instead of looking for one to edit.
            SalvarEnvio(QString(), exercicio, id, recibo, QString(), QString());
            LiquidarEnvioIncerto(incerto); // settled: the send log holds the court's id
            transacao.Commit();
        } catch (const std::exception &e) {
            AdicionarErro(QStringLiteral("E"), t.MsgSalvarId, t.DetalheSalvarId + kBr + Mensagem(e),
                          t.Solucao);
        }
        // Kept outside the transaction and in a try of its own: a failing audit text cannot undo
        // the stored id, and if storing the id failed, the audit text is still attempted and would
        // name it.
        try {
            GravarLogEnvio(exercicio, id, recibo, QString(), QString(), QString(), false);
        } catch (const std::exception &e) {
            AdicionarErro(QStringLiteral("E"), t.MsgLog, t.DetalheLog + kBr + Mensagem(e), t.Solucao);
        }
    }
    Finalizar(false);
}

void TDMRecDespCOVID::RetransmitirJSON(const QString &TipoReenvio, const QString &MotivoReenvio) {
    const TTextosLayout &t = Textos();
    TFDQuery &q = qryVisualizaReenvio;
    if (!q.Active())
        throw EZuvError(QStringLiteral("A lista de envios das Receitas e Despesas COVID-19 não foi aberta."));
    // Resending before the totals are loaded would tell the court there was no pandemic money.
    if (!qryVisualizaReenvioReceita.Active() || !qryVisualizaReenvioDespesa.Active())
        throw EZuvError(QStringLiteral("Carregue os dados das Receitas e Despesas COVID-19 antes de "
                                       "reenviá-los (\"Carregar dados\")."));
    // Posts an edit still pending in the list, so the row marked last is seen with its mark when
    // the loop reads it.
    q.CheckBrowseMode();
    // FErrosTotal is reset once for the whole run, while FErros restarts for each marked row. One
    // failed row therefore does not block the next, and the closing message still covers the
    // entire run.
    FErrosTotal = 0;
    FJSONEnviado.clear();
    QString exercicio;
    try {
        // Checked once before the loop, since every row belongs to the same exercise. A refusal is
        // put in the error list and ends the run instead of being thrown to the caller.
        exercicio = ExercicioDoEnvio();
    } catch (const std::exception &e) {
        FErros = 0;
        AdicionarErro(QStringLiteral("E"), t.MsgReenvio, t.DetalheReenvio + kBr + Mensagem(e), t.Solucao);
        Finalizar(true);
        return;
    }
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName(QStringLiteral("ENVIAR"))
                .AsString()
                .trimmed()
                .compare(QLatin1String("S"), Qt::CaseInsensitive) != 0)
            continue;
        FErros = 0;
        FJSONEnviado.clear();
        // Key, receipt and id are copied out before the send because SalvarEnvio replaces the
        // stored values; the previous id is also part of the address of the resend.
        const QString chave = ChaveRegistro(q);
        const QString reciboAnterior = q.FieldByName(QStringLiteral("RECIBO_ENVIO")).AsString().trimmed();
        const QString idAnterior = q.FieldByName(QStringLiteral("IDCOLARE")).AsString().trimmed();
        QString id, recibo;
        try {
            // The body comes from the same totals for every marked row; what tells the resends
            // apart is the previous id in the address.
            const QString json = MontaJSON2020(qryVisualizaReenvioReceita, qryVisualizaReenvioDespesa,
                                               TipoReenvio, MotivoReenvio, exercicio);
            if (!json.trimmed().isEmpty() && FErros == 0) {
                FJSONEnviado = json;
                const QString url =
                    BaseURLEnvio() + TColareRotas::GetRecursoRecepcaoAlterar(
                                         getSiglaPrestacao(), getSiglaLayout(), kMes, exercicio, idAnterior);
                EnviarExercicio(url, TRESTRequestMethod::rmPUT, json, id, recibo);
            }
        } catch (const ETransporteCancelado &) {
            // Cancelling ends the loop, so marked rows further down are not sent. Rows resent
            // earlier in the run were stored one at a time and keep their new ids.
            Finalizar(true, true);
            return;
        } catch (const std::exception &e) {
            AdicionarErro(QStringLiteral("E"), t.MsgReenvio, t.DetalheReenvio + kBr + Mensagem(e), t.Solucao);
        }
        // No id or an error for this row means its log entry stays as it was, still holding the
        // previous id, and the next row is tried.
        if (id.trimmed().isEmpty() || FErros != 0)
            continue;
        try {
            // Passing the key updates the row that was resent, so a resend does not add a second
            // entry unless that row has disappeared.
            SalvarEnvio(chave, exercicio, id, recibo, TipoReenvio, MotivoReenvio);
        } catch (const std::exception &e) {
            AdicionarErro(QStringLiteral("E"), kMsgSalvarReenvio, kDetalheSalvarReenvio + kBr + Mensagem(e),
                          t.Solucao);
        }
        try {
            GravarLogEnvio(exercicio, id, recibo, chave, idAnterior, reciboAnterior, true);
        } catch (const std::exception &e) {
            AdicionarErro(QStringLiteral("E"), kMsgLogReenvio, kDetalheLogReenvio + kBr + Mensagem(e),
                          t.Solucao);
        }
    }
    Finalizar(true);
}

TArquivoPDFColare TDMRecDespCOVID::PDFHomologacao(const QString &chave) {
    // The aliases give the key and the PDF the column names CHAVE and ARQDIGITAL for ArquivoPDF.
    // The key is the ID that ChaveRegistro returns; text that is not a number converts to 0.
    auto q = Abrir(QStringLiteral("SELECT ID AS CHAVE, PDF_HOMOLOG_COLARE AS ARQDIGITAL FROM "
                                  "COLARE_DADOSENVIADOS WHERE DB = :DB AND ID = :ID"),
                   {{QStringLiteral("ID"), chave.trimmed().toLongLong()}});
    return ArquivoPDF(*q);
}
