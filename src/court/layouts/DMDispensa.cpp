/*
 * Lists the procurements of the kinds "Dispensa" and "Inexigibilidade" due for the court and
 * builds the JSON body of one of them. The lists add tests on court id, "DI" mark and period to
 * one base query; storing a court id passes on that same mark. Montar starts from the selected
 * row's NUMLIC, uploads the documents first and then queries the sections of the body one after
 * another. Its de2020 argument switches between two body shapes, which differ in process type
 * codes, suppliers, notice annexes and detailed nature. Data problems are recorded as errors while
 * the body goes on being built.
 */
#include "court/layouts/DMDispensa.h"

#include "court/client/session/DMColarePrincipal.h"
#include "court/client/transport/ColareTransmissor.h"
#include "court/layouts/CodigosDispensa.h"
#include "court/layouts/ContratoInicialSql.h"
#include "court/layouts/JsonColare.h"

using namespace jsoncolare;

namespace {

// Starts from the texts common to the procurement layouts and replaces those that name this one; a
// text not assigned here keeps its common wording.
TTextosLayout CriarTextos() {
    TTextosLayout t = TDMLayoutLicitacao::TextosLicitacao();
    t.MsgEnvio = QStringLiteral("Erro inesperado no envio dos dados da Dispensa/Inexigibilidade.");
    t.DetalheEnvio =
        QStringLiteral("Ocorreu um erro inesperado ao tentar enviar os dados da Dispensa/Inexigibilidade. "
                       "O seguinte erro ocorreu:");
    t.MsgReenvio = QStringLiteral("Erro inesperado no reenvio dos dados da Dispensa/Inexigibilidade.");
    t.DetalheReenvio = QStringLiteral("Ocorreu um erro inesperado ao tentar reenviar os dados da "
                                      "Dispensa/Inexigibilidade. O seguinte erro ocorreu:");
    t.MsgSalvarId =
        QStringLiteral("Erro inesperado ao salvar o ID gerado pelo Colare na Dispensa/Inexigibilidade.");
    t.DetalheSalvarId =
        QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare na "
                       "Dispensa/Inexigibilidade para a licitação: ");
    t.MsgLog =
        QStringLiteral("Erro inesperado ao salvar o log gerado pelo envio da Dispensa/Inexigibilidade.");
    t.DetalheLog = QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o log gerado pelo envio da "
                                  "Dispensa/Inexigibilidade para a licitação: ");
    t.MsgHomologacao =
        QStringLiteral("Erro inesperado na homologação dos envios da Dispensa/Inexigibilidade.");
    t.DetalheHomologacao = QStringLiteral("Ocorreu um erro inesperado ao tentar homologar os envios da "
                                          "Dispensa/Inexigibilidade. O seguinte erro ocorreu:");
    t.TituloLeitor = QStringLiteral("Erros nas transmissão dos dados da Dispensa/Inexigibilidade.");
    t.LinhaLayoutLog = QStringLiteral("Layout: Dispensa e Inexigibilidade ");
    // This layout writes the previous id right after the label, without a colon.
    t.RotuloColareAnterior = QStringLiteral("Chave ColareAnterior");
    t.PrefixoPDFHomologacao = QStringLiteral("HOMOLOG_DE_ENVIO_DISPENSA_INEXIG_");
    t.PDFHomologacaoAusente = QStringLiteral("O PDF de Homologação não está vinculado à Dispensa!");
    return t;
}

// ---- the lists

// The list columns, the joins and the kind and readiness tests; `exato` compares the modality's
// description whole (the unhomologated list rebuilt for the court's ids).
QString BaseLista(bool naoHomologados, bool exato) {
    // A procurement qualifies by its MODLIC code or by its modality's description, so one without
    // a row in MODLIC can still enter by code. "DISPENSA POR VALOR" passes the loose test but not
    // the exact one. The loose test is itself an OR, which is why it has to stay inside the
    // parentheses opened before it.
    const QString tick = TDMLayoutLicitacao::ColunasMarcacao(naoHomologados);
    const QString tipo = exato ? QStringLiteral("UPPER(M.DESCMODLEI) IN ('DISPENSA', 'INEXIGIBILIDADE')")
                               : QStringLiteral("UPPER(M.DESCMODLEI) LIKE '%DISPENSA%' OR "
                                                "UPPER(M.DESCMODLEI) LIKE '%INEXIGIBILIDADE%'");
    // Besides its kind, a procurement must be ready: either COMP is "3" with LIBERACOMPRA "S", or
    // it is a public call with at least one item in CADPROLIC. A null CARONA counts as "N". The
    // text ends in a space because the callers append further conditions directly.
    return QStringLiteral("SELECT ") + tick +
           QStringLiteral(
               "L.CODTCE, L.ENVIOTCE, L.DTENVIO_TCE, L.EMPRESA, "
               "CAST(L.EMPRESA || ' - ' || COALESCE(E.NOME, '') AS VARCHAR(94)) AS EMPRESANOME, L.PROCLIC, "
               "CAST(COALESCE(L.PROCESSO, '') || '/' || COALESCE(L.PROCESSO_ANO, '') AS VARCHAR(25)) AS "
               "PROCESSOADMINISTRATIVO, CAST(EXTRACT(MONTH FROM L.DATAE) AS SMALLINT) AS MES, L.ANO, "
               "L.DATAE, "
               "L.DTHOM, L.DISCR, L.NUMPRO, L.NUMLIC "
               "FROM CADLIC L LEFT JOIN MODLIC M ON M.CODMOD = L.CODMOD "
               "JOIN TABEMPRESA E ON E.EMPRESA = L.EMPRESA "
               "WHERE L.DB = :DB AND (L.MODLIC IN ('DI01', 'DI02', 'IN01') OR ") +
           tipo +
           QStringLiteral(
               ") AND UPPER(COALESCE(L.CARONA, 'N')) = 'N' "
               "AND ((L.COMP = '3' AND UPPER(L.LIBERACOMPRA) = 'S') OR (L.CHAMADAPUB = 'S' AND EXISTS "
               "(SELECT 1 FROM CADPROLIC P WHERE P.DB = L.DB AND P.NUMLIC = L.NUMLIC))) ");
}

// Put together once at program start-up, so this text cannot hold a period chosen later. The
// helpers called for these constants must not rely on globals of other source files, whose
// initialisation order is not fixed.
const QString kAnoMes = QStringLiteral("AND ") + TDMLayoutLicitacao::PeriodoAte(QStringLiteral("DATAE"));
const QString kOrdem = QStringLiteral("ORDER BY L.ANO DESC, L.PROCLIC");
// The counterpart of the blank CODTCE test in the send list: a court id alone is not enough, the
// "DI" mark must be there too.
const QString kEnviado =
    QStringLiteral("AND TRIM(COALESCE(L.CODTCE, '')) <> '' AND UPPER(TRIM(L.ENVIOTCE)) = 'DI' ");

// ---- the body queries

// The procurement counts as global when its DISCR7 says so; the item group of an item then stands for it.
const QString kGlobal = QStringLiteral("UPPER(COALESCE(L.DISCR7, '')) LIKE '%GLOBAL%'");

// The winning quote of an item: its place of origin, or else its place, is the first.
const QString kVencedora =
    QStringLiteral("LEFT JOIN CADPRO W ON W.DB = P.DB AND W.NUMLIC = P.NUMLIC AND ") +
    TDMLayoutLicitacao::PrimeiroLugar(QStringLiteral("COALESCE(W.SUBEM_ORIGEM, W.SUBEM)")) +
    QStringLiteral(" AND W.CADPRO = P.CADPRO AND W.ITEM = P.ITEM AND W.STATUS = 'C' ");

// An item whose unit is missing from the register stays in the list, so that the unit check holds
// the waiver back rather than the item being left out of the body.
// The items come in the order of their grouped columns: their quotation before their own number.
QString SqlItens() {
    return QStringLiteral(
               "SELECT P.NUMLIC, O.NUMORC, P.ID_CADORC, "
               "CASE WHEN %1 THEN COALESCE(LT.LOTELIC, 1) ELSE P.ITEM END AS NUMEROITEM, "
               "CAST(CASE WHEN %1 THEN CASE WHEN LT.LOTELIC IS NOT NULL THEN LT.DESCR ELSE "
               "'PROPOSTA PARA TODOS OS ITENS' END ELSE C.DISC1 END AS VARCHAR(250)) AS DESCRICAOITEM, "
               "C.CADPROTCE, U.TCEMT_COD, COALESCE(U.SIGLA, C.UNID1) AS SIGLA, "
               "CASE WHEN %1 THEN CAST(1 AS NUMERIC(18,4)) ELSE COALESCE(W.QUAN1, P.QUAN1) END AS "
               "QUANTIDADE, "
               "O.DTORC, "
               "CAST(SUM(CASE WHEN %1 THEN COALESCE(W.VATO1, P.VATOMED1) ELSE COALESCE(W.VAUN1, P.VAMED1) "
               "END) AS DECIMAL(14,2)) AS VALORDEREFERENCIA "
               "FROM CADPROLIC P "
               "JOIN CADLIC L ON L.DB = P.DB AND L.NUMLIC = P.NUMLIC "
               "JOIN CADEST C ON C.CADPRO = P.CADPRO "
               "LEFT JOIN CADUNIMEDIDA U ON U.SIGLA = C.UNID1 "
               "LEFT JOIN CADLOTELIC LT ON LT.DB = P.DB AND LT.NUMLIC = P.NUMLIC AND LT.LOTELIC = P.LOTELIC "
               "LEFT JOIN CADORC O ON O.ID_CADORC = P.ID_CADORC "
               "LEFT JOIN ICADORC I ON I.ID_CADORC = P.ID_CADORC AND I.ITEM = P.ITEMORC ")
               .arg(kGlobal) +
           kVencedora +
           QStringLiteral(
               "WHERE P.DB = :DB AND P.NUMLIC = :NUMLIC GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 "
               "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
}

// The modality is optional but the company is not: without its TABEMPRESA row nothing is returned,
// and Montar then gives an empty body.
const QString kSqlDispensa = QStringLiteral(
    "SELECT L.EMPRESA, E.NOME, L.NUMLIC, L.PROCLIC, L.ANO, L.PROCESSO, L.PROCESSO_ANO, "
    "COALESCE(L.CHAMADAPUB, 'N') AS CHAMADAPUB, M.DESCMODLEI, L.ARTIGO_INCISO, L.ESPECIETCE, "
    "L.ESPECIETCE_NRO, "
    "L.INCISO_TCE, L.DATAE, L.JUSTIFCONTRATACAOTCE "
    "FROM CADLIC L LEFT JOIN MODLIC M ON M.CODMOD = L.CODMOD JOIN TABEMPRESA E ON E.EMPRESA = L.EMPRESA "
    "WHERE L.DB = :DB AND L.NUMLIC = :NUMLIC");

// The suppliers of the classified quotes that hold a place (a place that is no number is none).
const QString kSqlContratados =
    QStringLiteral(
        "SELECT F.CODIF, W.NUMLIC, F.CODTIP, F.INSMF, F.INEST, F.UF, F.INSCIM, F.TIPO_EMPRESA, "
        "F.NUMREGISTRO_CVM FROM DESFOR F JOIN CADPRO W ON W.CODIF = F.CODIF "
        "WHERE W.DB = :DB AND UPPER(W.STATUS) = 'C' AND ") +
    TDMLayoutLicitacao::Lugar(QStringLiteral("W.SUBEM")) +
    QStringLiteral(" >= 1 AND W.NUMLIC = :NUMLIC "
                   "GROUP BY F.CODIF, W.NUMLIC, F.CODTIP, F.INSMF, F.INEST, F.UF, F.INSCIM, F.TIPO_EMPRESA, "
                   "F.NUMREGISTRO_CVM ORDER BY MIN(") +
    TDMLayoutLicitacao::Lugar(QStringLiteral("W.SUBEM")) + QStringLiteral("), F.CODIF");

// Prices count only when their last session is the procurement's latest one. CADPRO_STATUS turns
// the session's ITEMP into the item number that CADPROLIC knows. The 6 in ORDER BY is the position
// of NUMEROITEM. Both markers are filled by one arg() call, so the percent signs inside kGlobal
// are not searched for markers.
QString SqlPrecoContratado() {
    return QStringLiteral(
               "SELECT DISTINCT F.NUMLIC, F.CODIF, D.NOME, F.STATUS, F.SUBEM, "
               "CASE WHEN %1 THEN COALESCE(LT.LOTELIC, 1) ELSE P.ITEM END AS NUMEROITEM, F.VAUNF, "
               "CASE WHEN %1 THEN CAST(1 AS NUMERIC(18,4)) ELSE P.QUAN1 END AS QUANTIDADE "
               "FROM CADPRO_FINAL F "
               "JOIN CADPRO_STATUS S ON S.DB = F.DB AND S.NUMLIC = F.NUMLIC AND S.SESSAO = F.ULT_SESSAO "
               "AND S.ITEMP = F.ITEMP "
               "LEFT JOIN CADPROLIC P ON P.DB = F.DB AND P.NUMLIC = F.NUMLIC AND P.ITEM = S.ITEM "
               "LEFT JOIN CADLOTELIC LT ON LT.DB = P.DB AND LT.NUMLIC = P.NUMLIC AND LT.LOTELIC = P.LOTELIC "
               "JOIN CADLIC L ON L.DB = F.DB AND L.NUMLIC = F.NUMLIC "
               "JOIN DESFOR D ON D.CODIF = F.CODIF "
               "WHERE F.DB = :DB AND F.CODIF = :CODIF AND F.NUMLIC = :NUMLIC "
               "AND F.ULT_SESSAO = (SELECT MAX(X.SESSAO) FROM CADLIC_SESSAO X WHERE X.DB = F.DB AND "
               "X.NUMLIC = F.NUMLIC) "
               "AND UPPER(F.STATUS) = 'C' AND %2 >= 1 ORDER BY F.SUBEM, 6")
        .arg(kGlobal, TDMLayoutLicitacao::Lugar(QStringLiteral("F.SUBEM")));
}

// Type 2 is accepted with and without its leading zero. INSMF of these rows goes out as numeroCpf,
// and a person named for two phases gives two rows, one per responsibility.
const QString kSqlResponsaveis = QStringLiteral(
    "SELECT R.NUMLIC, R.CODIF, R.NOME_FASE, F.INSMF FROM RESPFASELIC R JOIN DESFOR F ON F.CODIF = R.CODIF "
    "WHERE R.DB = :DB AND R.NUMLIC = :NUMLIC AND F.CODTIP IN ('2', '02') ORDER BY R.CODIF");

// The order of the tests decides: with both flags "S" the result is 2, and with neither, or with
// nulls, it is 1.
const QString kSqlRecursos =
    QStringLiteral("SELECT CASE WHEN UPPER(TRANSFCONV_EST) = 'S' THEN 2 WHEN UPPER(TRANSFCONV_FED) = 'S' "
                   "THEN 3 ELSE 1 END AS "
                   "CODORIGEMRECURSO FROM RECURSOLIC WHERE DB = :DB AND NUMLIC = :NUMLIC");

} // namespace

TDMDispensa::TDMDispensa(QObject *parent, TContextoLayoutColare contexto)
    : TDMLayoutLicitacao(parent, std::move(contexto)) {}

// Built on the first call and then shared by all instances; the returned reference stays valid
// until the program ends.
const TTextosLayout &TDMDispensa::Textos() const {
    static const TTextosLayout t = CriarTextos();
    return t;
}

QString TDMDispensa::SqlVisualizaEnvio() const {
    return BaseLista(false, false) + QStringLiteral("AND TRIM(COALESCE(L.CODTCE, '')) = '' ") + kAnoMes +
           kOrdem;
}

QString TDMDispensa::SqlVisualizaReenvio() const {
    return BaseLista(false, false) + kEnviado + kAnoMes + kOrdem;
}

// Goes by the court's ids and not by a period, so there is no month test. `listaIds` is pasted in
// after IN and must bring its own parentheses.
QString TDMDispensa::SqlVisualizaNaoHomologados(const QString &listaIds) const {
    return BaseLista(true, true) + kEnviado + QStringLiteral("AND L.CODTCE IN ") + listaIds +
           QLatin1Char(' ') + kOrdem;
}

// "DI" is the mark that kEnviado looks for; changing it in one place alone would drop sent
// procurements from the resend and unhomologated lists.
void TDMDispensa::SalvarIdColare(const QString &chave, const QString &id) {
    GravarIdProcesso(chave, id, QStringLiteral("DI"), false);
}

// Gives an empty string, before any upload, when the procurement cannot be read. After that point
// AdicionarErro does not interrupt the work: the body is built to the end, with doubtful fields
// left out, blank or zero.
QString TDMDispensa::Montar(TClientDataSet &ds, bool de2020, const QString &TipoEnvio,
                            const QString &Motivo) {
    const int numlic = ds.FieldByName(QStringLiteral("NUMLIC")).AsInteger();
    const QVariantMap pNumlic{{QStringLiteral("NUMLIC"), numlic}};
    auto lic = Abrir(kSqlDispensa, pNumlic);
    if (lic->IsEmpty())
        return {};
    const QString proclic = Texto(*lic, "PROCLIC");
    const QString registro = Registro(proclic);

    // The documents go first, so that the body carries their court file ids.
    EnviarDocumentosEdital(numlic, QStringLiteral("15, 17"), de2020);

    const int exercicio = static_cast<int>(Inteiro(*lic, "ANO"));
    const std::optional<int> tipoProcesso =
        de2020 ? TCodigosDispensa::CodTipoProcesso2020(Texto(*lic, "DESCMODLEI"), Texto(*lic, "CHAMADAPUB"),
                                                       Texto(*lic, "ARTIGO_INCISO"))
               : TCodigosDispensa::CodTipoProcesso2019(Texto(*lic, "DESCMODLEI"), Texto(*lic, "CHAMADAPUB"),
                                                       Texto(*lic, "ARTIGO_INCISO"));
    if (!tipoProcesso)
        AdicionarErro(
            QStringLiteral("E"),
            QStringLiteral("Tipo de processo da Dispensa/Inexigibilidade não identificado."),
            QStringLiteral("Proc. Licit. ") + proclic +
                QStringLiteral(": a modalidade \"%1\" com o artigo/inciso "
                               "\"%2\" não corresponde a nenhum tipo "
                               "de processo do Colare.")
                    .arg(Texto(*lic, "DESCMODLEI"), Texto(*lic, "ARTIGO_INCISO")),
            QStringLiteral("Acesse o menu \"Licitação > Cadastro de Licitação > Aba Tribunal de Contas\" e "
                           "revise a modalidade e o artigo/inciso da licitação."));
    // 0 stands for an unidentified type, so the tests for 1, 3 and 9 below all fail and
    // codTipoProcesso is left out of the body.
    const int cod = tipoProcesso.value_or(0);
    // Types 1 and 3 carry the notice's document id and, in the 2019 body, no suppliers.
    const bool comEdital = cod == 1 || cod == 3;

    const int tipoEnvio = CodTipoEnvio(TipoEnvio, Motivo);

    TJson j = TJson::object();
    j["exercicioProcesso"] = exercicio;
    j["numeroProcessoAdministrativo"] = Utf8(Texto(*lic, "PROCESSO") + "/" + Texto(*lic, "PROCESSO_ANO"));
    if (tipoProcesso)
        j["codTipoProcesso"] = cod;
    j["codNaturezaObjeto"] = Inteiro(*lic, "ESPECIETCE");
    j["codTipoEnvio"] = tipoEnvio;
    if (comEdital)
        j["idDocumentoPDF"] = Utf8(ObterIdPDFLicitacao(numlic, QStringLiteral("7")));
    // The session given in the context wins over the global one; with neither, the management unit
    // goes out as 0.
    TDMColarePrincipal *sessao = Contexto().Sessao ? Contexto().Sessao : DMColarePrincipal;
    j["idUnidadeGestora"] = sessao ? sessao->TokenRepresentacaoSelecionada().IdUnidadeGestora : 0;
    // Only type 9 refers to an earlier failed procurement. The 2019 body sends INCISO_TCE without
    // a check; from 2020 a blank or zero value leaves the field out and adds an error.
    if (cod == 9) {
        const QString inciso = Texto(*lic, "INCISO_TCE");
        if (!de2020)
            j["idFase2DesertaFracassada"] = Inteiro(*lic, "INCISO_TCE");
        else if (!inciso.trimmed().isEmpty() && InteiroOuZero(inciso) != 0)
            j["idFase2DesertaFracassada"] = InteiroOuZero(inciso);
        else
            AdicionarErro(QStringLiteral("E"),
                          QStringLiteral("Id Licitação fracassada/deserta não foi informado."),
                          QStringLiteral("Proc. Licit. ") + proclic,
                          QStringLiteral(
                              "Acesse o menu \"Licitação > Cadastro de Licitação > Aba Tribunal de Contas\", "
                              "Informe Id Licitação fracassada/deserta!"));
    }
    DataObrigatoria(j, "dataInicioProcessoDispensa", *lic, "DATAE", registro);
    // The free text accompanies code 9999 in the 2019 body alone; from 2020 the same column
    // describes the detailed nature 999999 at the end of the method.
    if (!de2020 && Inteiro(*lic, "ESPECIETCE") == 9999)
        j["descricaoNaturezaObjetoOutros"] = Utf8(Texto(*lic, "JUSTIFCONTRATACAOTCE"));
    j["servicoContinuo"] = false;
    if (tipoEnvio > 1)
        j["motivoAtualizacaoCorrecao"] = Utf8(Motivo.trimmed());

    // Publications: every element carries the first publication document's court file id.
    const QString idPublicacao = ObterIdPDFLicitacao(numlic, QStringLiteral("15, 17"));
    TJson publicacoes = TJson::array();
    auto pub = Abrir(SqlPublicacoes(), pNumlic);
    for (pub->First(); !pub->Eof(); pub->Next()) {
        TJson p = TJson::object();
        const int veiculo = TCodigosDispensa::CodVeiculoPublicacao(Texto(*pub, "TIPOPUBL"));
        p["codVeiculoPublicacao"] = veiculo;
        // Code 9999 does not name a vehicle by itself, so the publication's own name goes along as
        // its description.
        if (veiculo == 9999)
            p["descricao"] = Utf8(Texto(*pub, "NOMPUBL"));
        DataObrigatoria(p, "dataPublicacao", *pub, "DTPUB", registro);
        p["idDocumentoPDF"] = Utf8(idPublicacao);
        publicacoes.push_back(p);
    }
    j["publicacao"] = publicacoes;

    TJson itens = TJson::array();
    auto it = Abrir(SqlItens(), pNumlic);
    for (it->First(); !it->Eof(); it->Next()) {
        // The raw code is kept beside the checked one because the test for "16" further down
        // compares text.
        const QString unidade = Texto(*it, "TCEMT_COD").trimmed();
        const std::optional<int> codUnidade = UnidadeMedida(*it);
        TJson i = TJson::object();
        i["numeroItem"] = Inteiro(*it, "NUMEROITEM");
        i["descricaoItem"] = Utf8(Texto(*it, "DESCRICAOITEM"));
        // A product without a court code leaves the field out, so that a blank does not go out as
        // a number.
        if (!Texto(*it, "CADPROTCE").trimmed().isEmpty())
            i["codigoUnicoMercadoriaOuServico"] = Inteiro(*it, "CADPROTCE");
        if (codUnidade)
            i["codUnidadeMedida"] = *codUnidade;
        i["quantidade"] = Numero(*it, "QUANTIDADE");
        // An item may have no quote of its own: the date is then left out.
        DataOpcional(i, "dataCotacao", *it, "DTORC");
        // For unit "16" the quantity is repeated in a second field: an item with quantity 12 sends
        // 12 in both.
        if (unidade == QLatin1String("16"))
            i["quantidadeDesdobraUnidade"] = Numero(*it, "QUANTIDADE");
        i["valorDeReferencia"] = Numero(*it, "VALORDEREFERENCIA");
        i["codOrigemValorReferencia"] = 7;
        itens.push_back(i);
    }
    j["item"] = itens;

    // Suppliers belong to the 2019 body without a notice. An unidentified type falls in here as
    // well, since its code 0 is neither 1 nor 3.
    if (!de2020 && !comEdital) {
        TJson fornecedores = TJson::array();
        auto f = Abrir(kSqlContratados, pNumlic);
        for (f->First(); !f->Eof(); f->Next()) {
            const int codif = static_cast<int>(Inteiro(*f, "CODIF"));
            const QVariantMap pCodif{{QStringLiteral("CODIF"), codif}};
            // One certificate of each kind: the most recent when the supplier has several, as the
            // contract layouts send it.
            auto crc = Abrir(ContratoInicialSql::Certidoes(QStringLiteral("CODIF = :CODIF")), pCodif);
            const TCertidoesFornecedor certidoes = Certidoes(*crc);
            TJson o = TJson::object();
            if (auto t = TipoDocumento(Texto(*f, "CODTIP")))
                o["codTipoDocumento"] = *t;
            o["numeroDocumento"] = Utf8(Texto(*f, "INSMF"));
            o["numeroInscricaoEstadual"] = Utf8(Texto(*f, "INEST"));
            o["numeroCertidaoRegularidadeINSS"] = Utf8(certidoes.Inss);
            o["numeroCertidaoRegularidadeFGTS"] = Utf8(certidoes.Fgts);
            o["numeroCNDT"] = Utf8(certidoes.Cndt);
            // An unknown state goes out as blank text here, because the field is a string; the
            // opinions below send the same code as a number and use 0 instead.
            const auto ibge = TCodigosDispensa::CodIbgeUF(Texto(*f, "UF"));
            o["codIbgeInscricaoEstadual"] = Utf8(ibge ? QString::number(*ibge) : QString());
            // Both conditions are needed: a company of type "SA - C.A." with a blank
            // NUMREGISTRO_CVM goes out as false.
            o["empresaDeCapitalAbertoCVM"] =
                Texto(*f, "TIPO_EMPRESA").compare(QLatin1String("SA - C.A."), Qt::CaseInsensitive) == 0 &&
                !Texto(*f, "NUMREGISTRO_CVM").trimmed().isEmpty();
            o["quadroSocietario"] = QuadroSocietario(codif);
            TJson precos = TJson::array();
            // Queried per supplier. One without a price in the latest session still goes out, with
            // an empty price list.
            auto pr = Abrir(SqlPrecoContratado(),
                            {{QStringLiteral("CODIF"), codif}, {QStringLiteral("NUMLIC"), numlic}});
            for (pr->First(); !pr->Eof(); pr->Next()) {
                TJson po = TJson::object();
                po["numeroItem"] = Inteiro(*pr, "NUMEROITEM");
                po["valorUnitario"] = Numero(*pr, "VAUNF");
                po["quantidade"] = Numero(*pr, "QUANTIDADE");
                precos.push_back(po);
            }
            o["precoContratado"] = precos;
            fornecedores.push_back(o);
        }
        j["fornecedorContratado"] = fornecedores;
    }

    TJson responsaveis = TJson::array();
    auto r = Abrir(kSqlResponsaveis, pNumlic);
    for (r->First(); !r->Eof(); r->Next()) {
        TJson o = TJson::object();
        o["numeroCpf"] = Utf8(Texto(*r, "INSMF"));
        o["codTipoResponsabilidade"] = TCodigosDispensa::CodTipoResponsabilidade(Texto(*r, "NOME_FASE"));
        responsaveis.push_back(o);
    }
    j["responsaveis"] = responsaveis;

    // The allocations, the same under every resource origin.
    TJson dotacoes = TJson::array();
    // The value expression refers to W, which exists only through the join passed beside it, so
    // the two arguments must change together. An item without a winning quote counts with its
    // VATOMED1.
    auto d = Abrir(SqlDotacoes(QStringLiteral("COALESCE(W.VATO1, P.VATOMED1)"), kVencedora), pNumlic);
    for (d->First(); !d->Eof(); d->Next()) {
        const TJson o = Dotacao(*d, lic->FieldByName(QStringLiteral("DATAE")).AsDateTime());
        dotacoes.push_back(o);
    }
    auto rec = Abrir(kSqlRecursos, pNumlic);
    // Takes the finished list of allocations, so it has to come after the loop above.
    j["recursoOrcamentario"] = Recursos(*rec, dotacoes);

    TJson pareceres = TJson::array();
    auto pa = Abrir(SqlPareceres(), pNumlic);
    // Declared outside the loop because it carries what was already read from one row to the next;
    // a repeated opinion is skipped before anything is written for it.
    QSet<QString> lidos;
    for (pa->First(); !pa->Eof(); pa->Next()) {
        if (ParecerRepetido(*pa, lidos))
            continue;
        TJson o = TJson::object();
        DataObrigatoria(o, "dataParecer", *pa, "PARECERDT", registro);
        const auto tipo = TCodigosDispensa::CodTipoParecer(Texto(*pa, "PARECER").trimmed());
        if (tipo)
            o["codTipoParecer"] = *tipo;
        o["numeroCpf"] = Utf8(Texto(*pa, "INSMF"));
        // Type 3 goes out without a professional registration. An unidentified type counts as 0
        // here and therefore still carries one, with state code 0 when the state is unknown.
        if (tipo.value_or(0) != 3) {
            o["numeroRegistroOrgaoDeClasse"] = Utf8(Texto(*pa, "REGISTROORGAODECLASSE"));
            o["codUfRegistroOrgaoDeClasse"] = TCodigosDispensa::CodIbgeUF(Texto(*pa, "UF")).value_or(0);
        }
        pareceres.push_back(o);
    }
    j["parecer"] = pareceres;

    if (de2020) {
        // With no annex rows the field is left out altogether; an empty list is not sent.
        auto ea = Abrir(SqlEditalAnexos(true), pNumlic);
        if (!ea->IsEmpty())
            j["editalEAnexos"] = EditalEAnexos(*ea);
        // A nature of 0 adds an error and is still written to the body. Code 999999 needs the free
        // text beside it.
        const qint64 natureza = InteiroOuZero(Texto(*lic, "ESPECIETCE_NRO"));
        TJson o = TJson::object();
        o["codNaturezaObjetoDetalhada"] = natureza;
        if (natureza == 999999)
            o["descricaoNaturezaObjetoOutros"] = Utf8(Texto(*lic, "JUSTIFCONTRATACAOTCE"));
        if (natureza == 0)
            AdicionarErro(QStringLiteral("E"),
                          QStringLiteral("Natureza do Objeto Detalhada não foi informada."),
                          QStringLiteral("Processo QUVA: ") + proclic,
                          QStringLiteral(
                              "Acesse o menu no módulo Compras: \"Licitações > Fases da Licitação > Cadastro "
                              "de Licitação > Aba Tribunal de Contas > Preencher Campos\"."));
        // The court's field is a list, so the single object is wrapped in an array of one.
        j["naturezaDoObjetoDetalhada"] = TJson::array({o});
    }
    return TColareJson::Escrever(j);
}
