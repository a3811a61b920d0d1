#include "court/layouts/DMDispensa.h"

#include "court/client/session/DMColarePrincipal.h"
#include "court/client/transport/ColareTransmissor.h"
#include "court/layouts/CodigosDispensa.h"
#include "court/layouts/JsonColare.h"

#include <QRegularExpression>

using namespace jsoncolare;

namespace {

const QString kBr = QStringLiteral("\r\n");

TTextosLayout CriarTextos() {
    TTextosLayout t = TextosComunsLayout();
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
    t.DetalheRetifSalvar =
        QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare na "
                       "Solicitação de Retificação para a licitação: ");
    t.DetalheRetifLog =
        QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o log gerado pelo envio da "
                       "Solicitação de Retificação para a licitação: ");
    t.DetalheRetifAno =
        QStringLiteral("A solicitação de retificação só pode ser enviada para exercícios a partir de "
                       "2019. Licitação: ");
    t.TituloLeitor = QStringLiteral("Erros nas transmissão dos dados da Dispensa/Inexigibilidade.");
    t.LinhaLayoutLog = QStringLiteral("Layout: Dispensa e Inexigibilidade ");
    t.LinhasChaveLog = [](const QString &chave) { return QStringLiteral("Chave Licitação: ") + chave + kBr; };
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
    const QString tick = naoHomologados ? QStringLiteral("CAST('N' AS CHAR(1)) AS HOMOLOGAR, "
                                                         "CAST(NULL AS VARCHAR(2)) AS MESREF, "
                                                         "CAST(NULL AS VARCHAR(4)) AS ANOREF, "
                                                         "CAST(NULL AS VARCHAR(100)) AS RECIBO, ")
                                        : QStringLiteral("CAST('N' AS CHAR(1)) AS ENVIAR, ");
    const QString tipo = exato ? QStringLiteral("UPPER(M.DESCMODLEI) IN ('DISPENSA', 'INEXIGIBILIDADE')")
                               : QStringLiteral("UPPER(M.DESCMODLEI) LIKE '%DISPENSA%' OR "
                                                "UPPER(M.DESCMODLEI) LIKE '%INEXIGIBILIDADE%'");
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

const QString kAnoMes =
    QStringLiteral("AND CAST(L.ANO AS INTEGER) * 100 + EXTRACT(MONTH FROM L.DATAE) <= :ANOMES ");
const QString kOrdem = QStringLiteral("ORDER BY L.ANO DESC, L.PROCLIC");
const QString kEnviado =
    QStringLiteral("AND TRIM(COALESCE(L.CODTCE, '')) <> '' AND UPPER(TRIM(L.ENVIOTCE)) = 'DI' ");

// ---- the body queries

// The procurement counts as global when its DISCR7 says so; the item group of an item then stands for it.
const QString kGlobal = QStringLiteral("UPPER(COALESCE(L.DISCR7, '')) LIKE '%GLOBAL%'");

// The winning quote of an item.
const QString kVencedora = QStringLiteral(
    "LEFT JOIN CADPRO W ON W.DB = P.DB AND W.NUMLIC = P.NUMLIC AND COALESCE(W.SUBEM_ORIGEM, W.SUBEM) = '1' "
    "AND W.CADPRO = P.CADPRO AND W.ITEM = P.ITEM AND W.STATUS = 'C' ");

QString SqlItens() {
    return QStringLiteral(
               "SELECT P.NUMLIC, O.NUMORC, P.ID_CADORC, "
               "CASE WHEN %1 THEN COALESCE(LT.LOTELIC, 1) ELSE P.ITEM END AS NUMEROITEM, "
               "CAST(CASE WHEN %1 THEN COALESCE(LT.DESCR, 'PROPOSTA PARA TODOS OS ITENS') ELSE C.DISC1 END "
               "AS VARCHAR(250)) AS DESCRICAOITEM, "
               "C.CADPROTCE, U.TCEMT_COD, U.SIGLA, "
               "CASE WHEN %1 THEN CAST(1 AS NUMERIC(18,4)) ELSE COALESCE(W.QUAN1, P.QUAN1) END AS "
               "QUANTIDADE, "
               "O.DTORC, "
               "CAST(SUM(CASE WHEN %1 THEN COALESCE(W.VATO1, P.VATOMED1) ELSE COALESCE(W.VAUN1, P.VAMED1) "
               "END) AS DECIMAL(14,2)) AS VALORDEREFERENCIA "
               "FROM CADPROLIC P "
               "JOIN CADLIC L ON L.DB = P.DB AND L.NUMLIC = P.NUMLIC "
               "JOIN CADEST C ON C.CADPRO = P.CADPRO "
               "JOIN CADUNIMEDIDA U ON U.SIGLA = C.UNID1 "
               "LEFT JOIN CADLOTELIC LT ON LT.DB = P.DB AND LT.NUMLIC = P.NUMLIC AND LT.LOTELIC = P.LOTELIC "
               "LEFT JOIN CADORC O ON O.ID_CADORC = P.ID_CADORC "
               "LEFT JOIN ICADORC I ON I.ID_CADORC = P.ID_CADORC AND I.ITEM = P.ITEMORC ")
               .arg(kGlobal) +
           kVencedora +
           QStringLiteral(
               "WHERE P.DB = :DB AND P.NUMLIC = :NUMLIC GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 4");
}

QString SqlDotacoes() {
    return QStringLiteral(
               "SELECT TE.CODAUDESP AS CODORGAO, TU.CODAUDESP AS CODUNIDADE, D.FUNCAO, D.SUBFUNCAO, "
               "D.PROGRAMA, SUBSTRING(D.PROJATIV FROM 1 FOR 1) AS NATUREZAACAO, "
               "SUBSTRING(D.PROJATIV FROM 2 FOR 3) AS NROPROJATIV, "
               "COALESCE(D.CATEGORIA, '') || COALESCE(D.GRUPO, '') || COALESCE(D.MODALIDADE, '') || "
               "COALESCE(D.ELEMENTO, '') AS NATUREZADESPESA, D.DESDOBRO, "
               "COALESCE(D.FONGRUPO, '') || COALESCE(D.FONCODIGO, '') || COALESCE(D.VINGRUPO, '') AS "
               "CODFONTERECURSO, P.FICHA, L.DATAE, "
               "SUM(COALESCE(W.VATO1, P.VATOMED1)) AS VALORASERUTILIZADO "
               "FROM CADPROLIC P "
               "JOIN DESDIS D ON D.DB = P.DB AND D.FICHA = P.FICHA "
               "JOIN TABEMPRESA TE ON TE.EMPRESA = D.EMPRESA "
               "JOIN TABUNIDADE TU ON TU.PODER = D.PODER AND TU.ORGAO = D.ORGAO AND TU.UNIDADE = D.UNIDADE "
               "JOIN CADLIC L ON L.DB = P.DB AND L.NUMLIC = P.NUMLIC ") +
           kVencedora +
           QStringLiteral(
               "WHERE P.DB = :DB AND P.NUMLIC = :NUMLIC GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 "
               "ORDER BY 11");
}

const QString kSqlDispensa = QStringLiteral(
    "SELECT L.EMPRESA, E.NOME, L.NUMLIC, L.PROCLIC, L.ANO, L.PROCESSO, L.PROCESSO_ANO, "
    "COALESCE(L.CHAMADAPUB, 'N') AS CHAMADAPUB, M.DESCMODLEI, L.ARTIGO_INCISO, L.ESPECIETCE, "
    "L.ESPECIETCE_NRO, "
    "L.INCISO_TCE, L.DATAE, L.JUSTIFCONTRATACAOTCE "
    "FROM CADLIC L LEFT JOIN MODLIC M ON M.CODMOD = L.CODMOD JOIN TABEMPRESA E ON E.EMPRESA = L.EMPRESA "
    "WHERE L.DB = :DB AND L.NUMLIC = :NUMLIC");

const QString kSqlPublicacoes = QStringLiteral("SELECT TIPOPUBL, NOMPUBL, DTPUB FROM PUBLICLIC WHERE DB = "
                                               ":DB AND NUMLIC = :NUMLIC ORDER BY DTPUB, PK_PUBLICLIC");

const QString kSqlContratados = QStringLiteral(
    "SELECT F.CODIF, W.NUMLIC, F.CODTIP, F.INSMF, F.INEST, F.UF, F.INSCIM, F.TIPO_EMPRESA, F.NUMREGISTRO_CVM "
    "FROM DESFOR F JOIN CADPRO W ON W.CODIF = F.CODIF "
    "WHERE W.DB = :DB AND UPPER(W.STATUS) = 'C' AND CAST(W.SUBEM AS INTEGER) >= 1 AND W.NUMLIC = :NUMLIC "
    "GROUP BY F.CODIF, W.NUMLIC, F.CODTIP, F.INSMF, F.INEST, F.UF, F.INSCIM, F.TIPO_EMPRESA, "
    "F.NUMREGISTRO_CVM "
    "ORDER BY MIN(CAST(W.SUBEM AS INTEGER)), F.CODIF");

const QString kSqlCertidoes = QStringLiteral(
    "SELECT DESCCERTIDAO, DOCNUMCRC FROM DESFORCRC WHERE DB = :DB AND CODIF = :CODIF ORDER BY CODCRC");

const QString kSqlQuadroSocietario = QStringLiteral(
    "SELECT S.CODIF, S.CODIF_SOCIO, F.CODTIP, F.INSMF, S.CARGOSOCIO FROM DESFOR_SOCIOS S "
    "JOIN DESFOR F ON F.CODIF = S.CODIF_SOCIO WHERE S.DB = :DB AND S.CODIF = :CODIF ORDER BY S.CODIF_SOCIO");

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
               "AND UPPER(F.STATUS) = 'C' AND CAST(F.SUBEM AS INTEGER) >= 1 ORDER BY F.SUBEM, 6")
        .arg(kGlobal);
}

const QString kSqlResponsaveis = QStringLiteral(
    "SELECT R.NUMLIC, R.CODIF, R.NOME_FASE, F.INSMF FROM RESPFASELIC R JOIN DESFOR F ON F.CODIF = R.CODIF "
    "WHERE R.DB = :DB AND R.NUMLIC = :NUMLIC AND F.CODTIP IN ('2', '02') ORDER BY R.CODIF");

const QString kSqlRecursos =
    QStringLiteral("SELECT CASE WHEN UPPER(TRANSFCONV_EST) = 'S' THEN 2 WHEN UPPER(TRANSFCONV_FED) = 'S' "
                   "THEN 3 ELSE 1 END AS "
                   "CODORIGEMRECURSO FROM RECURSOLIC WHERE DB = :DB AND NUMLIC = :NUMLIC");

const QString kSqlSaldo =
    QStringLiteral("SELECT RETORNO AS SALDO FROM SALDO_NA_DATA_FICHA_RESERVA(:FICHA, :DATA)");

const QString kSqlPareceres = QStringLiteral(
    "SELECT DISTINCT P.PARECERDT, CAST(P.PARECER AS VARCHAR(10)) AS PARECER, F.INSMF, "
    "CASE WHEN COALESCE(P.PARECERRESPTPDOC, '') <> 'C' THEN P.PARECERRESPDOC ELSE "
    "(SELECT FIRST 1 C.DOCNUMCRC FROM DESFORCRC C WHERE C.DB = P.DB AND C.CODIF = F.CODIF AND "
    "UPPER(C.DESCCERTIDAO) IN ('OAB', 'CRC') ORDER BY C.CODCRC) END AS REGISTROORGAODECLASSE, F.UF "
    "FROM PARECERLIC P LEFT JOIN DESFOR F ON F.NOME = P.PARECERRESP OR F.INSMF = P.PARECERRESPDOC "
    "WHERE P.DB = :DB AND P.NUMLIC = :NUMLIC ORDER BY 1");

const QString kSqlEditalAnexos = QStringLiteral(
    "SELECT M.TITULO, D.NOME_ARQDIGITAL_TCE, M.CODIGO_TCE FROM DOCUMENTOS_RTF D "
    "JOIN MODELO_RTF M ON M.CODIGO = D.TIPO WHERE D.DB = :DB AND D.NUMLIC = :NUMLIC "
    "AND UPPER(D.TPARQDIGITAL) = 'PDF' AND M.CODIGO_TCE IN (32, 33) ORDER BY D.PK_DOCUMENTOS_RTF");

} // namespace

TDMDispensa::TDMDispensa(QObject *parent, TContextoLayoutColare contexto)
    : TDMLayoutColare(parent, std::move(contexto)) {}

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

QString TDMDispensa::SqlVisualizaNaoHomologados(const QString &listaIds) const {
    return BaseLista(true, true) + kEnviado + QStringLiteral("AND L.CODTCE IN ") + listaIds +
           QLatin1Char(' ') + kOrdem;
}

QString TDMDispensa::ChaveRegistro(TClientDataSet &ds) const {
    return ds.FieldByName(QStringLiteral("NUMLIC")).AsString();
}

QString TDMDispensa::RotuloRegistro(TClientDataSet &ds) const {
    return ds.FieldByName(QStringLiteral("PROCLIC")).AsString();
}

void TDMDispensa::SalvarIdColare(const QString &chave, const QString &id) {
    Conexao()->ExecSQL(QStringLiteral("UPDATE CADLIC SET CODTCE = :ID, ENVIOTCE = 'DI', DTENVIO_TCE = :AGORA "
                                      "WHERE DB = :DB AND NUMLIC = :NUMLIC"),
                       {{QStringLiteral("ID"), id},
                        {QStringLiteral("AGORA"), Agora()},
                        {QStringLiteral("DB"), DB()},
                        {QStringLiteral("NUMLIC"), chave.toInt()}});
}

TArquivoPDFColare TDMDispensa::PDFHomologacao(const QString &chave) {
    TArquivoPDFColare r;
    auto q = DocumentosLicitacao(chave.toInt(), QStringLiteral("34"));
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("ARQDIGITAL")).IsNull())
        return r;
    r.Chave = Texto(*q, "CHAVE");
    r.Conteudo = q->FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes();
    r.Nulo = false;
    return r;
}

QString TDMDispensa::MontaJSON2019(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) {
    return Montar(ds, false, TipoEnvio, Motivo);
}

QString TDMDispensa::MontaJSON2020(TClientDataSet &ds, const QString &TipoEnvio, const QString &Motivo) {
    return Montar(ds, true, TipoEnvio, Motivo);
}

QString TDMDispensa::Montar(TClientDataSet &ds, bool de2020, const QString &TipoEnvio,
                            const QString &Motivo) {
    const int numlic = ds.FieldByName(QStringLiteral("NUMLIC")).AsInteger();
    const QVariantMap pNumlic{{QStringLiteral("NUMLIC"), numlic}};
    auto lic = Abrir(kSqlDispensa, pNumlic);
    if (lic->IsEmpty())
        return {};
    const QString proclic = Texto(*lic, "PROCLIC");
    const QString registro = QStringLiteral("Proc. Licit. ") + proclic;

    // The documents go first, so that the body carries their court file ids.
    EnviarDocumentosLicitacao(numlic, QStringLiteral("7"), true, [](int, int, const QString &chave) {
        return QStringLiteral("EDITAL_") + chave + ".PDF";
    });
    EnviarDocumentosLicitacao(numlic, QStringLiteral("15, 17"), false,
                              [](int linha, int, const QString &chave) {
                                  return QStringLiteral("PUBLICACAO_%1_").arg(linha) + chave + ".PDF";
                              });
    if (de2020)
        EnviarDocumentosLicitacao(
            numlic, QStringLiteral("32, 33"), false, [](int, int codigo, const QString &chave) {
                return (codigo == 32 ? QStringLiteral("EDITAL_") : QStringLiteral("ANEXO_")) + chave + ".PDF";
            });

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
    const int cod = tipoProcesso.value_or(0);
    const bool comEdital = cod == 1 || cod == 3;

    int tipoEnvio = 1;
    if (!TipoEnvio.trimmed().isEmpty() || !Motivo.trimmed().isEmpty()) {
        bool ok = false;
        tipoEnvio = TipoEnvio.trimmed().toInt(&ok);
        if (!ok)
            throw EZuvError(QStringLiteral("\"%1\" não é um tipo de envio válido.").arg(TipoEnvio));
    }

    TJson j = TJson::object();
    j["exercicioProcesso"] = exercicio;
    j["numeroProcessoAdministrativo"] = Utf8(Texto(*lic, "PROCESSO") + "/" + Texto(*lic, "PROCESSO_ANO"));
    if (tipoProcesso)
        j["codTipoProcesso"] = cod;
    j["codNaturezaObjeto"] = Inteiro(*lic, "ESPECIETCE");
    j["codTipoEnvio"] = tipoEnvio;
    if (comEdital)
        j["idDocumentoPDF"] = Utf8(ObterIdPDFLicitacao(numlic, QStringLiteral("7")));
    TDMColarePrincipal *sessao = Contexto().Sessao ? Contexto().Sessao : DMColarePrincipal;
    j["idUnidadeGestora"] = sessao ? sessao->TokenRepresentacaoSelecionada().IdUnidadeGestora : 0;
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
    if (!de2020 && Inteiro(*lic, "ESPECIETCE") == 9999)
        j["descricaoNaturezaObjetoOutros"] = Utf8(Texto(*lic, "JUSTIFCONTRATACAOTCE"));
    j["servicoContinuo"] = false;
    if (tipoEnvio > 1)
        j["motivoAtualizacaoCorrecao"] = Utf8(Motivo.trimmed());

    // Publications: every element carries the first publication document's court file id.
    const QString idPublicacao = ObterIdPDFLicitacao(numlic, QStringLiteral("15, 17"));
    TJson publicacoes = TJson::array();
    auto pub = Abrir(kSqlPublicacoes, pNumlic);
    for (pub->First(); !pub->Eof(); pub->Next()) {
        TJson p = TJson::object();
        const int veiculo = TCodigosDispensa::CodVeiculoPublicacao(Texto(*pub, "TIPOPUBL"));
        p["codVeiculoPublicacao"] = veiculo;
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
        const QString unidade = Texto(*it, "TCEMT_COD").trimmed();
        const std::optional<int> codUnidade = CodUnidadeMedida(unidade);
        if (!codUnidade)
            AdicionarErro(
                QStringLiteral("E"),
                QStringLiteral("Código de Medida do ZUV é inválido ou não foi informado."),
                QStringLiteral("Cadastro de Unidade de medida - Sigla ") + Texto(*it, "SIGLA") +
                    QStringLiteral(" do QUVA"),
                QStringLiteral("Acesse o menu \"Configurações > Correlacionar unidades de medida\", localize "
                               "a sigla com erro e faça a parametrização."));
        TJson i = TJson::object();
        i["numeroItem"] = Inteiro(*it, "NUMEROITEM");
        i["descricaoItem"] = Utf8(Texto(*it, "DESCRICAOITEM"));
        if (!Texto(*it, "CADPROTCE").trimmed().isEmpty())
            i["codigoUnicoMercadoriaOuServico"] = Inteiro(*it, "CADPROTCE");
        if (codUnidade)
            i["codUnidadeMedida"] = *codUnidade;
        i["quantidade"] = Numero(*it, "QUANTIDADE");
        // An item may have no quote of its own: the date is then left out.
        DataOpcional(i, "dataCotacao", *it, "DTORC");
        if (unidade == QLatin1String("16"))
            i["quantidadeDesdobraUnidade"] = Numero(*it, "QUANTIDADE");
        i["valorDeReferencia"] = Numero(*it, "VALORDEREFERENCIA");
        i["codOrigemValorReferencia"] = 7;
        itens.push_back(i);
    }
    j["item"] = itens;

    if (!de2020 && !comEdital) {
        TJson fornecedores = TJson::array();
        auto f = Abrir(kSqlContratados, pNumlic);
        for (f->First(); !f->Eof(); f->Next()) {
            const int codif = static_cast<int>(Inteiro(*f, "CODIF"));
            const QVariantMap pCodif{{QStringLiteral("CODIF"), codif}};
            QString inss, fgts, cndt;
            static const QRegularExpression reInss(QStringLiteral("certidão.*inss")),
                reFgts(QStringLiteral("certidão.*fgts")), reCndt(QStringLiteral("cndt"));
            auto crc = Abrir(kSqlCertidoes, pCodif);
            for (crc->First(); !crc->Eof(); crc->Next()) {
                const QString d = Texto(*crc, "DESCCERTIDAO").toLower();
                const QString numero = Texto(*crc, "DOCNUMCRC");
                if (inss.isNull() && reInss.match(d).hasMatch())
                    inss = numero.isNull() ? QStringLiteral("") : numero;
                if (fgts.isNull() && reFgts.match(d).hasMatch())
                    fgts = numero.isNull() ? QStringLiteral("") : numero;
                if (cndt.isNull() && reCndt.match(d).hasMatch())
                    cndt = numero.isNull() ? QStringLiteral("") : numero;
            }
            TJson o = TJson::object();
            if (auto t = TipoDocumento(Texto(*f, "CODTIP")))
                o["codTipoDocumento"] = *t;
            o["numeroDocumento"] = Utf8(Texto(*f, "INSMF"));
            o["numeroInscricaoEstadual"] = Utf8(Texto(*f, "INEST"));
            o["numeroCertidaoRegularidadeINSS"] = Utf8(inss);
            o["numeroCertidaoRegularidadeFGTS"] = Utf8(fgts);
            o["numeroCNDT"] = Utf8(cndt);
            const auto ibge = TCodigosDispensa::CodIbgeUF(Texto(*f, "UF"));
            o["codIbgeInscricaoEstadual"] = Utf8(ibge ? QString::number(*ibge) : QString());
            o["empresaDeCapitalAbertoCVM"] =
                Texto(*f, "TIPO_EMPRESA").compare(QLatin1String("SA - C.A."), Qt::CaseInsensitive) == 0 &&
                !Texto(*f, "NUMREGISTRO_CVM").trimmed().isEmpty();
            TJson socios = TJson::array();
            auto s = Abrir(kSqlQuadroSocietario, pCodif);
            for (s->First(); !s->Eof(); s->Next()) {
                TJson so = TJson::object();
                if (auto t = TipoDocumento(Texto(*s, "CODTIP")))
                    so["codTipoDocumento"] = *t;
                so["numeroDocumento"] = Utf8(Texto(*s, "INSMF"));
                bool ok = false;
                const int cargo = Texto(*s, "CARGOSOCIO").trimmed().toInt(&ok);
                if (ok && cargo >= 1)
                    so["codTipoParticipacao"] = cargo;
                else
                    AdicionarErro(
                        QStringLiteral("E"),
                        QStringLiteral("Não foi informado o tipo de participação do sócio"),
                        QStringLiteral("Falta informação do tipo de participação dos sócios (Cargo) no "
                                       "cadastro do fornecedor ") +
                            QString::number(codif),
                        QStringLiteral("Abra o cadastro do fornecedor e informe o \"Cargo do sócio\"."));
                socios.push_back(so);
            }
            o["quadroSocietario"] = socios;
            TJson precos = TJson::array();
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
    auto d = Abrir(SqlDotacoes(), pNumlic);
    for (d->First(); !d->Eof(); d->Next()) {
        TJson o = TJson::object();
        o["codOrgao"] = Inteiro(*d, "CODORGAO");
        o["codUnidadeOrcamentaria"] = Inteiro(*d, "CODUNIDADE");
        o["codFuncao"] = Inteiro(*d, "FUNCAO");
        o["codSubFuncao"] = Inteiro(*d, "SUBFUNCAO");
        o["codPrograma"] = Inteiro(*d, "PROGRAMA");
        o["naturezaAcao"] = Inteiro(*d, "NATUREZAACAO");
        o["nroProjAtiv"] = Inteiro(*d, "NROPROJATIV");
        o["naturezaDespesa"] = Inteiro(*d, "NATUREZADESPESA");
        if (InteiroOuZero(Texto(*d, "DESDOBRO")) != 0)
            o["subelemento"] = Inteiro(*d, "DESDOBRO");
        o["codFonteRecursos"] = Inteiro(*d, "CODFONTERECURSO");
        auto saldo = Abrir(
            kSqlSaldo, {{QStringLiteral("FICHA"), Inteiro(*d, "FICHA")},
                        {QStringLiteral("DATA"), lic->FieldByName(QStringLiteral("DATAE")).AsDateTime()}});
        o["saldoAtualDaDotacao"] = saldo->IsEmpty() ? TJson(0) : Numero(*saldo, "SALDO");
        o["valorASerUtilizado"] = Numero(*d, "VALORASERUTILIZADO");
        dotacoes.push_back(o);
    }
    TJson recursos = TJson::array();
    auto rec = Abrir(kSqlRecursos, pNumlic);
    for (rec->First(); !rec->Eof(); rec->Next()) {
        TJson o = TJson::object();
        o["codOrigemRecurso"] = Inteiro(*rec, "CODORIGEMRECURSO");
        o["dotacao"] = dotacoes;
        recursos.push_back(o);
    }
    j["recursoOrcamentario"] = recursos;

    TJson pareceres = TJson::array();
    auto pa = Abrir(kSqlPareceres, pNumlic);
    for (pa->First(); !pa->Eof(); pa->Next()) {
        TJson o = TJson::object();
        DataObrigatoria(o, "dataParecer", *pa, "PARECERDT", registro);
        const auto tipo = TCodigosDispensa::CodTipoParecer(Texto(*pa, "PARECER").trimmed());
        if (tipo)
            o["codTipoParecer"] = *tipo;
        o["numeroCpf"] = Utf8(Texto(*pa, "INSMF"));
        if (tipo.value_or(0) != 3) {
            o["numeroRegistroOrgaoDeClasse"] = Utf8(Texto(*pa, "REGISTROORGAODECLASSE"));
            o["codUfRegistroOrgaoDeClasse"] = TCodigosDispensa::CodIbgeUF(Texto(*pa, "UF")).value_or(0);
        }
        pareceres.push_back(o);
    }
    j["parecer"] = pareceres;

    if (de2020) {
        auto ea = Abrir(kSqlEditalAnexos, pNumlic);
        if (!ea->IsEmpty()) {
            TJson docs = TJson::array();
            for (ea->First(); !ea->Eof(); ea->Next()) {
                TJson o = TJson::object();
                o["codTipoEditalAnexos"] = Inteiro(*ea, "CODIGO_TCE") == 32 ? 1 : 2;
                o["descricao"] = Utf8(Texto(*ea, "TITULO"));
                o["idDocumentoPDF"] = Utf8(Texto(*ea, "NOME_ARQDIGITAL_TCE"));
                docs.push_back(o);
            }
            j["editalEAnexos"] = docs;
        }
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
        j["naturezaDoObjetoDetalhada"] = TJson::array({o});
    }
    return TColareJson::Escrever(j);
}
