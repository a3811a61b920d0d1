/*
 * Supplies the phase 2 lists and builds the JSON body with the outcome of a bidding process:
 * bidders, prices, qualification, winners, responsible persons, opinions and minutes. A process
 * enters the send list with the mark "L1" left by phase 1 and moves to the resend list once
 * SalvarIdColare stores "L2". CODTCE changes meaning on the way: it holds the phase 1 id until the
 * first phase 2 id replaces it, after which AUTORIZACAO_TCE is the source of the phase 1 id.
 * Montar uploads the minutes, settles those ids and then calls Licitantes and Resultados, which
 * run further queries for each bidder or winner.
 */
#include "court/layouts/DMLicitacaoFase2.h"

#include "court/layouts/CodigosDispensa.h"
#include "court/layouts/CodigosLicitacao.h"
#include "court/layouts/JsonColare.h"

using namespace jsoncolare;

namespace {

TTextosLayout CriarTextos() {
    return TDMLayoutLicitacao::TextosFase(2);
}

// ---- the lists

QString BaseLista(bool naoHomologados, bool fase2Enviada) {
    // As in phase 1, any tick columns must end with a comma and the modality condition with a
    // space, because both are pasted directly into the statement.
    const QString tick = TDMLayoutLicitacao::ColunasMarcacao(naoHomologados);
    const QString modalidade = TDMLayoutLicitacao::CondicaoNaoDispensa(naoHomologados);
    // The mark separates the two stages: 'L1' is a process still waiting for phase 2, 'L2' one
    // whose phase 2 was stored. A process that never went through phase 1 has neither and is not
    // listed.
    const QString envio = fase2Enviada ? QStringLiteral("AND UPPER(L.ENVIOTCE) = 'L2' ")
                                       : QStringLiteral("AND UPPER(L.ENVIOTCE) = 'L1' ");
    // The ended processes; a revoked one is never homologated.
    const QString encerrados = naoHomologados ? QStringLiteral("L.COMP IN ('5', '6')) ")
                                              : QStringLiteral("L.COMP IN ('5', '6', '7')) ");
    // A process is ready for phase 2 in one of two ways: COMP '3' with both DTHOM and DTADJ
    // filled, or one of the ended states, where the dates are not asked for. The text opens a
    // parenthesis around both alternatives, and the fragment in encerrados closes it, so the two
    // must be changed together.
    return QStringLiteral("SELECT ") + tick +
           QStringLiteral(
               "L.CODTCE, L.ENVIOTCE, L.DTENVIO_TCE, L.EMPRESA, "
               "CAST(L.EMPRESA || ' - ' || COALESCE(E.NOME, '') AS VARCHAR(94)) AS EMPRESANOME, L.PROCLIC, "
               "CAST(COALESCE(L.PROCESSO, '') || '/' || COALESCE(L.PROCESSO_ANO, '') AS VARCHAR(25)) AS "
               "PROCESSO_ADMINISTRATIVO, CAST(EXTRACT(MONTH FROM L.DTENV) AS SMALLINT) AS MES, L.ANO, "
               "L.DTENV, L.DTHOM, L.DISCR, L.NUMPRO, L.NUMLIC, L.AUTORIZACAO_TCE "
               "FROM CADLIC L JOIN MODLIC M ON M.CODMOD = L.CODMOD "
               "JOIN TABEMPRESA E ON E.EMPRESA = L.EMPRESA "
               "WHERE L.DB = :DB AND L.MODLIC <> 'DI01' AND L.MODLIC <> 'DI02' AND L.MODLIC <> 'IN01' AND ") +
           modalidade + QStringLiteral("AND UPPER(COALESCE(L.CARONA, 'N')) = 'N' ") + envio +
           QStringLiteral("AND TRIM(COALESCE(L.CODTCE, '')) <> '' "
                          "AND ((L.COMP = '3' AND L.DTHOM IS NOT NULL AND L.DTADJ IS NOT NULL) OR ") +
           encerrados;
}

// Unlike its phase 1 namesake, this fragment carries its own AND, so it can follow BaseLista
// directly.
const QString kPeriodo = QStringLiteral("AND ") + TDMLayoutLicitacao::PeriodoAte(QStringLiteral("DTENV"));
const QString kOrdem = QStringLiteral("ORDER BY L.ANO DESC, L.NUMLIC");

// ---- the body queries

const QString kGlobal = QStringLiteral("UPPER(COALESCE(L.DISCR7, '')) LIKE '%GLOBAL%'");
// A correlated subquery: the statement that uses it must have CADLIC under the alias L. When the
// process has no session, MAX gives null and the comparison matches no row.
const QString kUltimaSessao =
    QStringLiteral("(SELECT MAX(X.SESSAO) FROM CADLIC_SESSAO X WHERE X.DB = L.DB AND X.NUMLIC = L.NUMLIC)");

// Just the header data: the two id columns that Montar chooses between, and COMP, which decides
// how a process without a winner is reported.
const QString kSqlLicitacao = QStringLiteral(
    "SELECT L.EMPRESA, E.NOME, L.NUMLIC, L.PROCLIC, L.CODTCE, L.AUTORIZACAO_TCE, L.COMP "
    "FROM CADLIC L JOIN TABEMPRESA E ON E.EMPRESA = L.EMPRESA WHERE L.DB = :DB AND L.NUMLIC = :NUMLIC");

// The bidders accepted in the last session of the bidders' table with a classified proposal.
const QString kSqlLicitantes = QStringLiteral(
    "SELECT F.CODIF, F.CODTIP, F.INSMF, F.INEST, F.INSCIM, F.TIPO_EMPRESA, F.NUMREGISTRO_CVM, F.UF "
    "FROM DESFOR F JOIN PROLICS LP ON LP.CODIF = F.CODIF AND LP.DB = F.DB "
    "WHERE LP.DB = :DB AND LP.NUMLIC = :NUMLIC AND UPPER(LP.STATUS) = 'A' "
    "AND LP.SESSAO = (SELECT MAX(Z.SESSAO) FROM PROLICS Z WHERE Z.DB = LP.DB AND Z.NUMLIC = LP.NUMLIC) "
    "AND EXISTS (SELECT 1 FROM CADPRO_PROPOSTA P WHERE P.DB = LP.DB AND P.NUMLIC = LP.NUMLIC AND "
    "P.CODIF = LP.CODIF AND P.STATUS = 'C') ORDER BY F.CODIF");

// Prices of one bidder's classified proposals. Under GLOBAL a proposal with LOTELIC 3 goes to
// group 3, and one without a group becomes group 1, item 1; otherwise the group is 0 and the item
// number comes from CADPROLIC_DETALHE. The inner joins demand that the bidder also has rows in
// CADPRO_FINAL and CADPRO for the same ITEMP, so a proposal without them does not appear. DISTINCT
// folds the repeats that the joins can produce.
QString SqlMapaPrecos() {
    return QStringLiteral(
               "SELECT DISTINCT LP.NUMLIC, LP.CODIF, F.NOME, LP.STATUS, LP.ITEMP, LP.SUBEM, "
               "LP.VAUN1 AS VALOR_UNIT, "
               "CASE WHEN %1 AND LP.LOTELIC IS NOT NULL THEN LP.LOTELIC WHEN %1 THEN 1 ELSE 0 END AS "
               "NUMEROLOTE, "
               "CASE WHEN %1 AND LP.LOTELIC IS NOT NULL THEN CASE WHEN Z.NUMLIC IS NULL AND Z.CODIF = "
               "LP.CODIF THEN CPL.LOTELIC ELSE DET.ITEM_CADPROLIC END WHEN %1 THEN 1 "
               "ELSE DET.ITEM_CADPROLIC END AS NUMEROITEM "
               "FROM CADPRO_PROPOSTA LP "
               "LEFT JOIN CADPRO_PROPOSTA_ITEM Z ON Z.FK_CADPRO_PROPOSTA = LP.PK_CADPRO_PROPOSTA "
               "JOIN CADPRO_FINAL CF ON CF.DB = LP.DB AND CF.NUMLIC = LP.NUMLIC AND CF.CODIF = LP.CODIF AND "
               "CF.ITEMP = LP.ITEMP "
               "JOIN CADPRO CP ON CP.DB = CF.DB AND CP.NUMLIC = CF.NUMLIC AND CP.CODIF = CF.CODIF AND "
               "CP.ITEMP = CF.ITEMP "
               "JOIN CADPROLIC_DETALHE DET ON DET.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
               "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = DET.FK_CADPROLIC "
               "JOIN CADLIC L ON L.DB = LP.DB AND L.NUMLIC = LP.NUMLIC "
               "JOIN DESFOR F ON F.CODIF = LP.CODIF "
               "WHERE LP.DB = :DB AND LP.NUMLIC = :NUMLIC AND LP.CODIF = :CODIF AND UPPER(LP.STATUS) = 'C' "
               "ORDER BY LP.ITEMP, LP.SUBEM")
        .arg(kGlobal);
}

// The bidder's row of the last bidding session with its qualification; the session's note is a text of
// any length and goes whole.
QString SqlHabilitacao() {
    // The shared tail of three subqueries, so that the status and both reasons look at the same
    // proposals: those of this bidder in the session of the PROLICS row. It ends with a space
    // because each use continues with AND.
    const QString propostas = QStringLiteral(
        "FROM CADPRO_PROPOSTA P WHERE P.DB = S.DB AND P.NUMLIC = S.NUMLIC AND P.SESSAO = S.SESSAO AND "
        "P.CODIF = S.CODIF ");
    // Status 'A' gives 1, or 2 when any proposal of the bidder in that session was rejected; 'N'
    // gives 3 and 'I' gives 4. For 'A' the reason is the first non-blank MOTIVO of a 'D' proposal,
    // then the first MOTIVOFOR; for 'N' and 'I' it is OBS; failing these it is 'Desclassificado',
    // even for status 1. The representative flag compares DTCREDE with the first filled date of
    // DTREAL, DTENV and DATAE; without DTCREDE both sides are equal, so it is 'FALSE'.
    return QStringLiteral(
               "SELECT S.NUMLIC, S.SESSAO, S.CODIF, F.NOME, S.STATUS, "
               "CASE WHEN COALESCE(CAST(S.DTCREDE AS TIMESTAMP), L.DTREAL, L.DTENV, L.DATAE) > "
               "COALESCE(L.DTREAL, L.DTENV, L.DATAE) THEN 'TRUE' ELSE 'FALSE' END AS REGISTROUEMATAPREPOSTO, "
               "CASE WHEN EXISTS (SELECT 1 FROM RECURSO_INTERPOSICAO_LIC R WHERE R.DB = S.DB AND R.NUMLIC = "
               "S.NUMLIC AND R.SESSAO = S.SESSAO AND R.CODIF = S.CODIF AND UPPER(R.PRAZO_RESPEITADO) = 'N') "
               "THEN 'TRUE' ELSE 'FALSE' END AS RENUNCIAPRAZORECURSAL, "
               "CASE UPPER(S.STATUS) WHEN 'A' THEN CASE WHEN EXISTS (SELECT 1 %1AND (UPPER(P.STATUS) = 'D' "
               "OR "
               "UPPER(P.STATUSFOR) IN ('D', 'I'))) THEN 2 ELSE 1 END WHEN 'N' THEN 3 WHEN 'I' THEN 4 END AS "
               "STATUSHABILITACAO, "
               "COALESCE(CASE UPPER(S.STATUS) WHEN 'A' THEN COALESCE("
               "(SELECT FIRST 1 P.MOTIVO %1AND UPPER(P.STATUS) = 'D' AND TRIM(COALESCE(P.MOTIVO, '')) <> '' "
               "ORDER BY P.PK_CADPRO_PROPOSTA), "
               "(SELECT FIRST 1 P.MOTIVOFOR %1AND UPPER(P.STATUSFOR) IN ('D', 'I') AND "
               "TRIM(COALESCE(P.MOTIVOFOR, '')) <> '' ORDER BY P.PK_CADPRO_PROPOSTA)) "
               "WHEN 'N' THEN S.OBS WHEN 'I' THEN S.OBS END, "
               "'Desclassificado') AS MOTIVODAINABILITACAO "
               "FROM PROLICS S JOIN CADLIC L ON L.DB = S.DB AND L.NUMLIC = S.NUMLIC "
               "JOIN DESFOR F ON F.CODIF = S.CODIF "
               "WHERE S.DB = :DB AND S.NUMLIC = :NUMLIC AND S.CODIF = :CODIF AND S.SESSAO = %2")
        .arg(propostas, kUltimaSessao);
}

// The winners: first-placed classified final rows of the last bidding session (a place that is no
// number is not first).
const QString kVencedor = QStringLiteral("V.ULT_SESSAO = ") + kUltimaSessao +
                          QStringLiteral(" AND UPPER(V.STATUS) = 'C' AND ") +
                          TDMLayoutLicitacao::PrimeiroLugar(QStringLiteral("V.SUBEM")) + QLatin1Char(' ');

// A bidder may hold first place in many items, and DISTINCT reduces those rows to one per winner,
// because each selected column depends on the process or the bidder alone. The winner condition
// needs the aliases V and L.
const QString kSqlResultados =
    QStringLiteral("SELECT DISTINCT V.NUMLIC, V.CODIF, F.NOME, L.DTADJ, L.DTHOM, F.CODTIP, F.INSMF "
                   "FROM CADPRO_FINAL V JOIN CADLIC L ON L.DB = V.DB AND L.NUMLIC = V.NUMLIC "
                   "JOIN DESFOR F ON F.CODIF = V.CODIF WHERE V.DB = :DB AND V.NUMLIC = :NUMLIC AND ") +
    kVencedor + QStringLiteral("ORDER BY V.CODIF");

// Final prices of one winner, limited to the items it won by the same condition that found the
// winners, so the two queries agree. A GLOBAL proposal without a group is group 1, item 1, priced
// by its total VATOADT; every other row uses the unit price VAUNADT. ORDER BY goes by position: 8
// and 9 are NUMEROLOTE and NUMEROITEM, so a column inserted before them changes the order.
QString SqlPrecoFinal() {
    return QStringLiteral(
               "SELECT DISTINCT V.NUMLIC, V.CODIF, F.NOME, V.STATUS, V.SUBEM, ST.ACEITO, L.COMP, "
               "CASE WHEN %1 AND ST.LOTELIC IS NOT NULL THEN CPL.LOTELIC WHEN %1 THEN 1 ELSE 0 END AS "
               "NUMEROLOTE, "
               "CASE WHEN %1 AND ST.LOTELIC IS NULL THEN 1 ELSE CPL.ITEM END AS NUMEROITEM, "
               "CASE WHEN %1 AND ST.LOTELIC IS NULL THEN CP.VATOADT ELSE CP.VAUNADT END AS VALOR_UNIT "
               "FROM CADPRO_FINAL V "
               "JOIN CADPRO CP ON CP.DB = V.DB AND CP.NUMLIC = V.NUMLIC AND CP.ULT_SESSAO = V.ULT_SESSAO AND "
               "CP.CODIF = V.CODIF AND CP.ITEMP = V.ITEMP "
               "JOIN CADPROLIC_DETALHE DET ON DET.PK_CADPROLIC_DETALHE = CP.FK_CADPROLIC_DETALHE "
               "JOIN CADPROLIC CPL ON CPL.PK_CADPROLIC = DET.FK_CADPROLIC "
               "JOIN CADPRO_STATUS ST ON ST.DB = V.DB AND ST.NUMLIC = V.NUMLIC AND ST.SESSAO = V.ULT_SESSAO "
               "AND ST.ITEMP = V.ITEMP "
               "JOIN CADLIC L ON L.DB = V.DB AND L.NUMLIC = V.NUMLIC "
               "JOIN DESFOR F ON F.CODIF = V.CODIF "
               "WHERE V.DB = :DB AND V.NUMLIC = :NUMLIC AND V.CODIF = :CODIF AND ")
               .arg(kGlobal) +
           kVencedor + QStringLiteral("ORDER BY 2, 8, 9");
}

// Under GLOBAL each item gets number 1, so DISTINCT folds a group into one row: group 2 with four
// items gives just group 2, item 1, and items without a group give group 1, item 1. Without GLOBAL
// each item keeps its own number under group 0.
QString SqlItensFracassados() {
    return QStringLiteral("SELECT DISTINCT P.NUMLIC, L.COMP, "
                          "CASE WHEN %1 AND P.LOTELIC IS NOT NULL THEN P.LOTELIC WHEN %1 THEN 1 ELSE 0 END "
                          "AS NUMEROLOTE, "
                          "CASE WHEN %1 THEN 1 ELSE P.ITEM END AS NUMEROITEM "
                          "FROM CADPROLIC P JOIN CADLIC L ON L.DB = P.DB AND L.NUMLIC = P.NUMLIC "
                          "WHERE P.DB = :DB AND P.NUMLIC = :NUMLIC ORDER BY 3, 4")
        .arg(kGlobal);
}

// The codes 1 to 5 match the list that Montar passes to the upload, and both have to change
// together; otherwise minutes would be uploaded without being listed, or listed without an upload.
// NOME_ARQDIGITAL_TCE supplies the court file id.
const QString kSqlAtas = QStringLiteral(
    "SELECT M.CODIGO_TCE, D.DATADOC, D.NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF D "
    "JOIN MODELO_RTF M ON M.CODIGO = D.TIPO WHERE D.DB = :DB AND D.NUMLIC = :NUMLIC "
    "AND M.CODIGO_TCE IN (1, 2, 3, 4, 5) AND UPPER(D.TPARQDIGITAL) = 'PDF' ORDER BY D.PK_DOCUMENTOS_RTF");


// A court id held as text.
qint64 Id(const QString &texto, const char *campo) {
    // " 123 " gives 123, while a blank text or "12a" fails the conversion, so a field that was
    // never filled ends in the exception as well.
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    // Stopping here keeps a 0 from being sent as the id of a phase, which would point at no
    // submission. The message names the field and quotes its content.
    if (!ok)
        throw EZuvError(QStringLiteral("O campo %1 não contém um número inteiro válido: \"%2\".")
                            .arg(QLatin1String(campo), texto));
    return n;
}

} // namespace

TDMLicitacaoFase2::TDMLicitacaoFase2(QObject *parent, TContextoLayoutColare contexto)
    : TDMLayoutLicitacao(parent, std::move(contexto)) {}

const TTextosLayout &TDMLicitacaoFase2::Textos() const {
    static const TTextosLayout t = CriarTextos();
    return t;
}

// Processes whose phase 1 is stored and whose phase 2 is not.
QString TDMLicitacaoFase2::SqlVisualizaEnvio() const {
    return BaseLista(false, false) + kPeriodo + kOrdem;
}

// The period is tested on DTENV alone; unlike phase 1, the sending date does not bring a process
// into this list.
QString TDMLicitacaoFase2::SqlVisualizaReenvio() const {
    return BaseLista(false, true) + kPeriodo + kOrdem;
}

// The ids replace the period as the filter, and as in phase 1 listaIds must bring its own
// parentheses. Phase 2 overwrites CODTCE, so the ids compared here are phase 2 ids.
QString TDMLicitacaoFase2::SqlVisualizaNaoHomologados(const QString &listaIds) const {
    return BaseLista(true, true) + QStringLiteral("AND L.CODTCE IN ") + listaIds + QLatin1Char(' ') + kOrdem;
}

// The final false leaves AUTORIZACAO_TCE alone. Writing the new id there would lose the phase 1 id
// that a resend has to quote.
void TDMLicitacaoFase2::SalvarIdColare(const QString &chave, const QString &id) {
    GravarIdProcesso(chave, id, QStringLiteral("L2"), false);
}

// Tells whether the bidder used the tie-break in the last session. Either of two records is
// enough: a bid with status 'E', or a proposal with LC123 'S'. The proposals are read just when no
// such bid exists.
bool TDMLicitacaoFase2::UsouDesempate(int numlic, int codif) {
    const QVariantMap p{{QStringLiteral("NUMLIC"), numlic}, {QStringLiteral("CODIF"), codif}};
    // Written with the bound parameters and no table alias, so the same text fits both queries
    // below, whose tables have different aliases.
    const QString sessao =
        QStringLiteral("(SELECT MAX(SESSAO) FROM CADLIC_SESSAO WHERE DB = :DB AND NUMLIC = :NUMLIC)");
    auto lance = Abrir(QStringLiteral("SELECT FIRST 1 L.CODIF FROM CADPRO_LANCE L WHERE L.DB = :DB AND "
                                      "L.NUMLIC = :NUMLIC AND L.SESSAO = ") +
                           sessao + QStringLiteral(" AND L.CODIF = :CODIF AND UPPER(L.STATUS) = 'E'"),
                       p);
    if (!lance->IsEmpty() && Inteiro(*lance, "CODIF") == codif)
        return true;
    auto proposta = Abrir(QStringLiteral("SELECT FIRST 1 P.CODIF FROM CADPRO_PROPOSTA P WHERE P.DB = :DB AND "
                                         "P.NUMLIC = :NUMLIC AND P.SESSAO = ") +
                              sessao + QStringLiteral(" AND P.CODIF = :CODIF AND UPPER(P.LC123) = 'S'"),
                          p);
    return !proposta->IsEmpty() && Inteiro(*proposta, "CODIF") == codif;
}

// Builds one element per accepted bidder, in CODIF order. For each one it reads the partners, the
// price map and the qualification with separate queries, so the cost grows with the number of
// bidders. With no bidder the array is empty.
TJson TDMLicitacaoFase2::Licitantes(int numlic, bool de2020) {
    TJson licitantes = TJson::array();
    auto l = Abrir(kSqlLicitantes, {{QStringLiteral("NUMLIC"), numlic}});
    for (l->First(); !l->Eof(); l->Next()) {
        const int codif = static_cast<int>(Inteiro(*l, "CODIF"));
        const QVariantMap p{{QStringLiteral("NUMLIC"), numlic}, {QStringLiteral("CODIF"), codif}};
        TJson o = TJson::object();
        // A CODTIP without a matching code leaves the key out; the document number is still sent.
        if (auto t = TipoDocumento(Texto(*l, "CODTIP")))
            o["codTipoDocumento"] = *t;
        o["numeroDocumento"] = Utf8(Texto(*l, "INSMF"));
        // Blank registrations are left out altogether, so the body has no empty text in their
        // place.
        if (!Texto(*l, "INEST").trimmed().isEmpty())
            o["numeroInscricaoEstadual"] = Utf8(Texto(*l, "INEST"));
        // The state's code goes out as text, not as a number, and is left out when UF has no code.
        if (auto ibge = TCodigosDispensa::CodIbgeUF(Texto(*l, "UF")))
            o["codIbgeInscricaoEstadual"] = Utf8(QString::number(*ibge));
        if (!Texto(*l, "INSCIM").trimmed().isEmpty())
            o["numeroInscricaoMunicipal"] = Utf8(Texto(*l, "INSCIM"));
        const QString tipoEmpresa = Texto(*l, "TIPO_EMPRESA");
        // Both conditions are needed: a company of type "SA - C.A." with a blank NUMREGISTRO_CVM
        // is sent as false.
        o["empresaDeCapitalAbertoCVM"] =
            Igual(tipoEmpresa, "SA - C.A.") && !Texto(*l, "NUMREGISTRO_CVM").trimmed().isEmpty();
        // This key exists from 2020 on and asks for exactly "ME" or "EPP".
        if (de2020)
            o["licitanteMEEPP"] = tipoEmpresa == QLatin1String("ME") || tipoEmpresa == QLatin1String("EPP");
        o["quadroSocietario"] = QuadroSocietario(codif);
        TJson mapa = TJson::array();
        auto m = Abrir(SqlMapaPrecos(), p);
        for (m->First(); !m->Eof(); m->Next()) {
            TJson e = TJson::object();
            e["numeroLote"] = Inteiro(*m, "NUMEROLOTE");
            e["numeroItem"] = Inteiro(*m, "NUMEROITEM");
            e["valorUnitario"] = Numero(*m, "VALOR_UNIT");
            mapa.push_back(e);
        }
        o["mapaDePrecos"] = mapa;
        // Both objects are part of the element even if the bidder has no row in the last session;
        // they then go out empty.
        TJson habilitacao = TJson::object(), julgamento = TJson::object();
        auto h = Abrir(SqlHabilitacao(), p);
        if (!h->IsEmpty()) {
            const bool preposto = Booleano(*h, "REGISTROUEMATAPREPOSTO");
            const bool renuncia = Booleano(*h, "RENUNCIAPRAZORECURSAL");
            const qint64 status = Inteiro(*h, "STATUSHABILITACAO");
            habilitacao["registrouEmAtaPresencaPrepostoDoLicitante"] = preposto;
            habilitacao["renunciaPrazoRecursal"] = renuncia;
            habilitacao["statusHabilitacao"] = status;
            // The query fills the reason for any status, with 'Desclassificado' as its last
            // resort, so without this test a qualified bidder of status 1 would be sent with a
            // reason for rejection.
            if (status > 1)
                habilitacao["motivoDaInabilitacao"] = Utf8(Texto(*h, "MOTIVODAINABILITACAO"));
            // The judgement repeats the two flags of the qualification, since both come from the
            // same session row.
            julgamento["registrouEmAtaPresencaPrepostoDoLicitante"] = preposto;
            julgamento["renunciaPrazoRecursal"] = renuncia;
        }
        o["habilitacao"] = habilitacao;
        o["julgamento"] = julgamento;
        licitantes.push_back(o);
    }
    return licitantes;
}

// Returns one element per winner with its final prices. A process without a winner gives a single
// element that holds prices alone when COMP is '5' or '6', and an empty array for any other COMP.
TJson TDMLicitacaoFase2::Resultados(int numlic, const QString &comp, bool de2020, const QString &registro) {
    const QVariantMap pNumlic{{QStringLiteral("NUMLIC"), numlic}};
    TJson resultados = TJson::array();
    auto r = Abrir(kSqlResultados, pNumlic);
    const QString c = comp.trimmed();
    if (r->IsEmpty() && (c == QLatin1String("5") || c == QLatin1String("6"))) {
        // No winner: every item of the process, deserted or failed.
        TJson precos = TJson::array();
        // With no winner there is no bidder, date or price to report, so each entry carries the
        // group, the item and the two flags.
        auto f = Abrir(SqlItensFracassados(), pNumlic);
        for (f->First(); !f->Eof(); f->Next()) {
            TJson e = TJson::object();
            e["numeroLote"] = Inteiro(*f, "NUMEROLOTE");
            e["numeroItem"] = Inteiro(*f, "NUMEROITEM");
            // The state of the process decides for all its items: COMP '5' marks them as deserted
            // and '6' as failed, never both.
            e["itemDeserto"] = c == QLatin1String("5");
            e["itemFracassado"] = c == QLatin1String("6");
            precos.push_back(e);
        }
        // The nested braces make an object with the single key precoFinal, not a list of two
        // values.
        resultados.push_back(TJson{{"precoFinal", precos}});
        return resultados;
    }
    for (r->First(); !r->Eof(); r->Next()) {
        const int codif = static_cast<int>(Inteiro(*r, "CODIF"));
        TJson o = TJson::object();
        // Both dates belong to the process, so each winner repeats the same pair.
        DataObrigatoria(o, "dataAdjudicacao", *r, "DTADJ", registro);
        DataObrigatoria(o, "dataHomologacao", *r, "DTHOM", registro);
        if (auto t = TipoDocumento(Texto(*r, "CODTIP")))
            o["codTipoDocumento"] = *t;
        o["numeroDocumento"] = Utf8(Texto(*r, "INSMF"));
        // The tie-break is looked up from 2020 on; before that neither the key nor its queries are
        // needed.
        if (de2020)
            o["utilizouCriterioDesempateMEEPP"] = UsouDesempate(numlic, codif);
        TJson precos = TJson::array();
        auto p =
            Abrir(SqlPrecoFinal(), {{QStringLiteral("NUMLIC"), numlic}, {QStringLiteral("CODIF"), codif}});
        for (p->First(); !p->Eof(); p->Next()) {
            // ACEITO is the state of the item and COMP that of the whole process; the lines below
            // combine the two.
            const QString aceito = Texto(*p, "ACEITO");
            const QString compItem = Texto(*p, "COMP");
            TJson e = TJson::object();
            e["numeroLote"] = Inteiro(*p, "NUMEROLOTE");
            e["numeroItem"] = Inteiro(*p, "NUMEROITEM");
            // From 2020 a deserted or failed item has no price (the letters as stored, case kept).
            const QString a = aceito.trimmed(), s = compItem.trimmed();
            // Before 2020 the price is sent whatever the state. From 2020 an item with ACEITO 'D'
            // goes out with itemDeserto true and no valorUnitario, and a process with COMP '5' or
            // '6' withholds the price of all its items.
            if (!de2020 || (a != QLatin1String("D") && a != QLatin1String("F") && s != QLatin1String("5") &&
                            s != QLatin1String("6")))
                e["valorUnitario"] = Numero(*p, "VALOR_UNIT");
            // Either level is enough to set a flag, so an item with ACEITO 'D' in a process with
            // COMP '6' is sent as both deserted and failed.
            e["itemDeserto"] = Igual(aceito, "D") || Igual(compItem, "5");
            e["itemFracassado"] = Igual(aceito, "F") || Igual(compItem, "6");
            precos.push_back(e);
        }
        o["precoFinal"] = precos;
        resultados.push_back(o);
    }
    return resultados;
}

// Returns the JSON text, or an empty string when the process row does not exist. A court id that
// is required and is not a number ends the build with EZuvError, after the minutes have been
// uploaded.
QString TDMLicitacaoFase2::Montar(TClientDataSet &ds, bool de2020, const QString &TipoEnvio,
                                  const QString &Motivo) {
    const int numlic = ds.FieldByName(QStringLiteral("NUMLIC")).AsInteger();
    const QVariantMap pNumlic{{QStringLiteral("NUMLIC"), numlic}};
    auto lic = Abrir(kSqlLicitacao, pNumlic);
    if (lic->IsEmpty())
        return {};
    const QString proclic = Texto(*lic, "PROCLIC");
    const QString registro = Registro(proclic);

    // The minutes go first, so that the body carries their court file ids.
    EnviarDocumentosLicitacao(numlic, QStringLiteral("1, 2, 3, 4, 5"), false,
                              [](int linha, int, const QString &chave) {
                                  return QStringLiteral("ATA_n%1_").arg(linha) + chave + ".PDF";
                              });

    // A send type that is not a number is refused before the ids are read.
    CodTipoEnvio(TipoEnvio, Motivo);
    // Before the first phase 2 send this is the phase 1 id; afterwards it is the phase 2 id. The
    // branches below depend on which of the two it holds.
    const QString codtce = Texto(*lic, "CODTCE");
    const QString autorizacao = Texto(*lic, "AUTORIZACAO_TCE");
    // A first send has neither type nor reason; a resend refers to both phases whatever its type.
    const bool primeiroEnvio = TipoEnvio.trimmed().isEmpty() && Motivo.trimmed().isEmpty();
    TJson j = TJson::object();
    // The older body quotes phase 1 alone. With AUTORIZACAO_TCE "500" and CODTCE "900" it sends
    // 500; if AUTORIZACAO_TCE is blank, CODTCE is taken as the phase 1 id.
    if (!de2020) {
        j["idLicitacaoFase1"] =
            autorizacao.trimmed().isEmpty() ? Id(codtce, "CODTCE") : Id(autorizacao, "AUTORIZACAO_TCE");
    } else if (primeiroEnvio) {
        // On a first send CODTCE still holds the phase 1 id. The conversion is done here and not
        // through Id() so that the message can name the process.
        bool ok = false;
        const qint64 fase1 = codtce.trimmed().toLongLong(&ok);
        if (!ok)
            throw EZuvError(QStringLiteral("Erro ao tentar obter o id do Envio da Licitação Fase 1! ") +
                            kLineBreak + QStringLiteral("Proc. Licitatório: ") + proclic);
        j["idLicitacaoFase1"] = fase1;
    } else {
        // By now phase 2 has replaced CODTCE, so each id has its own column. A blank
        // AUTORIZACAO_TCE makes Id() throw, as there is no other source for the phase 1 id.
        j["idLicitacaoFase1"] = Id(autorizacao, "AUTORIZACAO_TCE");
        j["idLicitacaoFase2"] = Id(codtce, "CODTCE");
    }
    TipoEnvioEMotivo(j, TipoEnvio, Motivo);
    j["licitantes"] = Licitantes(numlic, de2020);
    j["resultado"] = Resultados(numlic, Texto(*lic, "COMP"), de2020, registro);

    TJson responsaveis = TJson::array();
    // The same query as in phase 1 with the pattern for phase 2. An empty result raises no error
    // here and gives an empty array.
    auto r = Abrir(SqlResponsaveis(),
                   {{QStringLiteral("NUMLIC"), numlic}, {QStringLiteral("FASE"), QStringLiteral("f2%")}});
    for (r->First(); !r->Eof(); r->Next()) {
        TJson o = TJson::object();
        o["codTipoResponsabilidade"] = TCodigosLicitacao::CodResponsabilidadeFase2(Texto(*r, "NOME_FASE"));
        o["numeroCpf"] = Utf8(Texto(*r, "INSMF"));
        responsaveis.push_back(o);
    }
    j["responsaveisPelaLicitacao"] = responsaveis;

    TJson pareceres = TJson::array();
    auto pa = Abrir(SqlPareceres(), pNumlic);
    // The set lives outside the loop so that ParecerRepetido can compare each opinion with those
    // read before it. Repeated ones are skipped, while phase 1 sends each row it reads.
    QSet<QString> lidos;
    for (pa->First(); !pa->Eof(); pa->Next())
        if (!ParecerRepetido(*pa, lidos))
            pareceres.push_back(Parecer(*pa, registro));
    j["parecer"] = pareceres;

    TJson atas = TJson::array();
    auto a = Abrir(kSqlAtas, pNumlic);
    // This query runs after the upload, so it sees the minutes as the upload left them. With none
    // the error is recorded and the body carries an empty atasLicitacao.
    if (a->IsEmpty())
        AdicionarErro(
            QStringLiteral("E"), QStringLiteral("Ata da licitação não foi gerada ou está inválida."),
            QStringLiteral("Proc. Licitatório: ") + proclic,
            QStringLiteral("Solução 1: Abra o cadastro da licitação no módulo COMPRAS, clique no botão "
                           "\"Documentos > Imprimir documento para Licitação\" e gere a ata do "
                           "processo licitatório.") +
                kQuebraLinha +
                QStringLiteral("Solução 2: Verifique no menu \"Configurações > Tipos de documento\" se "
                               "o modelo de documento foi parametrizado com o Tipo correto"));
    for (a->First(); !a->Eof(); a->Next()) {
        TJson o = TJson::object();
        o["codTipoAta"] = Inteiro(*a, "CODIGO_TCE");
        DataObrigatoria(o, "data", *a, "DATADOC", registro);
        // The value is read from the document's own row, so each entry of the minutes points to
        // its own file, unlike the publications of phase 1, which share one id.
        o["idDocumentoPDF"] = Utf8(Texto(*a, "NOME_ARQDIGITAL_TCE"));
        atas.push_back(o);
    }
    j["atasLicitacao"] = atas;
    return TColareJson::Escrever(j);
}
