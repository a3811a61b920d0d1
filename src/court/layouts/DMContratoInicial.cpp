/*
 * Supplies the SQL and documents for first contracts, where a record is either a contract or, when
 * the procurement generates no contract, a commitment standing in for one. The list queries unite
 * both kinds in one set of columns, and the other methods branch on TTipoRegistroContrato to open
 * the matching rows. The pairs of queries use the same column names wherever both kinds have the
 * data, so a reader need not know which kind it holds. AbrirRegistro comes first: its row carries
 * the CODIGO or PKEMP, the CODIF and the EMPRESA that the later queries take as parameters.
 */
#include "court/layouts/DMContratoInicial.h"

#include "court/layouts/ContratoInicialSql.h"

namespace {

using namespace ContratoInicialSql;

// Adds the procurement as L and its modality as M to a contract or commitment with alias `r`.
// NUMLIC of that record matches NLICITACAO, not CADLIC's own NUMLIC, so the step through
// CADLICITACAO is needed. These are inner joins: a record without a procurement is not listed.
QString ProcessoDe(const QString &r) {
    return QStringLiteral("JOIN CADLICITACAO LA ON LA.DB = %1.DB AND LA.NLICITACAO = %1.NUMLIC "
                          "JOIN CADLIC L ON L.DB = LA.DB AND L.NUMLIC = LA.NUMLIC "
                          "JOIN MODLIC M ON M.CODMOD = L.CODMOD ")
        .arg(r);
}

// enviado: the resend and unhomologated lists; anoMes: with the month filter.
QString RamoContratos(bool naoHomologados, bool enviado, bool anoMes) {
    // This is the first branch of the union, so its aliases name the columns of the whole list.
    // NEMPG and PKEMP do not exist for a contract and are typed nulls that keep the columns in
    // line with RamoEmpenhos. SEQTCE decides whether the contract was sent, and a sent one must
    // also carry the flag I. The month filter looks at the start of validity, VIGENI.
    return QStringLiteral("SELECT ") + Marcas(naoHomologados) +
           QStringLiteral(
               "CAST(C.SEQTCE AS VARCHAR(48)) AS CODTCE, C.ENVIOU_TCE, C.DTENVIO_TCE, C.EMPRESA, ") +
           EmpresaNome() +
           QStringLiteral(
               "L.PROCLIC, CAST(C.CODIGO AS VARCHAR(7)) AS CODIGO, "
               "CAST(COALESCE(C.CONTRATONUM, SUBSTRING(C.CODIGO FROM 1 FOR 4)) AS VARCHAR(30)) AS "
               "NUMERO_CONTRATO, "
               "CAST(NULL AS INTEGER) AS NEMPG, CAST(EXTRACT(MONTH FROM C.VIGENI) AS SMALLINT) AS MES, ") +
           AnoContrato() +
           QStringLiteral(
               "C.DTASSI, C.CODIF, CAST(F.NOME AS VARCHAR(50)) AS CONTRATADONOME, "
               "CAST(F.INSMF AS VARCHAR(18)) AS CPFCNPJ, CAST(C.OBJETO AS VARCHAR(1024)) AS OBJETO, "
               "L.NUMLIC, "
               "CAST(NULL AS INTEGER) AS PKEMP "
               "FROM CONTRATOS C JOIN DESFOR F ON F.CODIF = C.CODIF JOIN TABEMPRESA E ON E.EMPRESA = "
               "C.EMPRESA ") +
           ProcessoDe(QStringLiteral("C")) + QStringLiteral("WHERE C.DB = :DB ") +
           (enviado ? QStringLiteral("AND C.SEQTCE IS NOT NULL AND UPPER(TRIM(C.ENVIOU_TCE)) = 'I' ")
                    : QStringLiteral("AND C.SEQTCE IS NULL ")) +
           ProcessoEnviado() +
           // A first send lists the contract whatever its process says; sending it tells why it is
           // not sent. Once sent, it stands only while the process generates contracts.
           (enviado ? QStringLiteral("AND ") + TDMContratoInicialComum::GeraContrato(QStringLiteral("L")) +
                          QLatin1Char(' ')
                    : QString()) +
           (anoMes ? PeriodoContratoAte(QStringLiteral("VIGENI")) : QString());
}

QString RamoEmpenhos(bool naoHomologados, bool enviado, bool anoMes) {
    // Must keep the column order and types of RamoContratos, with nulls where a commitment has no
    // contract data. A commitment is listed only if its procurement generates no contract and no
    // contract exists for it, so the same procurement does not appear through both branches. A
    // first send also asks for a positive VADEM, which leaves annulments out. Here the court id is
    // the text COD_TCE, blank when not sent, and the month comes from DATAE.
    return QStringLiteral("SELECT ") + Marcas(naoHomologados) +
           QStringLiteral(
               "CAST(D.COD_TCE AS VARCHAR(48)) AS CODTCE, D.ENVIOU_TCE, D.DTENVIO_TCE, DD.EMPRESA, ") +
           EmpresaNome() +
           QStringLiteral(
               "L.PROCLIC, CAST(D.CONTRATO AS VARCHAR(7)), CAST(NULL AS VARCHAR(30)), D.NEMPG, "
               "CAST(EXTRACT(MONTH FROM D.DATAE) AS SMALLINT), CAST(EXTRACT(YEAR FROM D.DATAE) AS INTEGER), "
               "CAST(NULL AS DATE), D.CODIF, CAST(F.NOME AS VARCHAR(50)), CAST(F.INSMF AS VARCHAR(18)), "
               "CAST(L.DISCR AS VARCHAR(1024)), L.NUMLIC, D.PKEMP "
               "FROM DESPES D JOIN DESFOR F ON F.CODIF = D.CODIF "
               "JOIN DESDIS DD ON DD.DB = D.DB AND DD.FICHA = D.FICHA JOIN TABEMPRESA E ON E.EMPRESA = "
               "DD.EMPRESA ") +
           ProcessoDe(QStringLiteral("D")) + QStringLiteral("WHERE D.DB = :DB ") +
           (enviado ? QStringLiteral(
                          "AND TRIM(COALESCE(D.COD_TCE, '')) <> '' AND UPPER(TRIM(D.ENVIOU_TCE)) = 'I' ")
                    : QStringLiteral("AND D.VADEM > 0 AND TRIM(COALESCE(D.COD_TCE, '')) = '' ")) +
           ProcessoEnviado() + QStringLiteral("AND ") +
           TDMContratoInicialComum::NaoGeraContrato(QStringLiteral("L")) +
           QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM CONTRATOS ZC JOIN CADLICITACAO ZL ON ZL.DB = ZC.DB "
                          "AND ZL.NLICITACAO = ZC.NUMLIC WHERE ZC.DB = L.DB AND ZL.NUMLIC = L.NUMLIC) ") +
           (anoMes ? QStringLiteral(
                         "AND EXTRACT(YEAR FROM D.DATAE) * 100 + EXTRACT(MONTH FROM D.DATAE) <= :ANOMES ")
                   : QString());
}

// The final prices won by the record's supplier in the procurement's latest session.
QString PrecosBase(const QString &colunas) {
    // `colunas` goes in front, each entry with its trailing comma, and so shifts the positions
    // used by ORDER BY. The text stops before FROM, leaving the caller to add more columns and
    // then kPrecosJuncoes. SUBEM_ORIGEM, when present, replaces the supplier's place.
    return QStringLiteral("SELECT DISTINCT ") + colunas +
           QStringLiteral("L.NUMLIC, F.CODIF, F.NOME, P.STATUS, COALESCE(P.SUBEM_ORIGEM, P.SUBEM) AS SUBEM, "
                          "CASE WHEN %1 THEN COALESCE(S.LOTELIC, 1) ELSE 0 END AS NUMEROLOTE ")
               .arg(Global());
}

// Sets the aliases PF, P, S, L, F and LA that PrecosBase, kPrecosCondicoes and the callers' own
// joins rely on. The item status is taken from the session of the final price.
const QString kPrecosJuncoes = QStringLiteral(
    "FROM CADPRO_FINAL PF JOIN CADPRO P ON P.FK_CADPRO_FINAL = PF.PK_CADPRO_FINAL "
    "JOIN CADPRO_STATUS S ON S.DB = PF.DB AND S.NUMLIC = PF.NUMLIC AND S.SESSAO = PF.ULT_SESSAO AND S.ITEMP "
    "= PF.ITEMP "
    "JOIN CADLIC L ON L.DB = PF.DB AND L.NUMLIC = PF.NUMLIC JOIN DESFOR F ON F.CODIF = PF.CODIF "
    "JOIN CADLICITACAO LA ON LA.DB = L.DB AND LA.NUMLIC = L.NUMLIC ");

// The winner's places are read as numbers ("01" is the first); a place that is blank or no number
// is none.
const QString kPrecosCondicoes =
    QStringLiteral(
        "WHERE PF.DB = :DB AND PF.ULT_SESSAO = (SELECT MAX(X.SESSAO) FROM CADLIC_SESSAO X WHERE X.DB = L.DB "
        "AND X.NUMLIC = L.NUMLIC) AND UPPER(P.STATUS) = 'C' AND (") +
    TDMLayoutColare::PrimeiroLugar(QStringLiteral("P.SUBEM")) + QStringLiteral(" OR ") +
    TDMLayoutColare::PrimeiroLugar(QStringLiteral("P.SUBEM_ORIGEM")) +
    QStringLiteral(") AND ((L.CHAMADAPUB = 'S' AND L.MODLIC IN ('DIS1', 'INE9')) OR L.LEI_12232_10 = 'S' OR ") +
    TDMLayoutColare::Lugar(QStringLiteral("PF.SUBEM")) + QStringLiteral(" >= 1) ORDER BY 6, 7, 8");

} // namespace

TDMContratoInicial::TDMContratoInicial(QObject *parent, TContextoLayoutColare contexto)
    : TDMContratoInicialComum(parent, std::move(contexto), TPerfilContratoInicial{}) {}

// Values 1 to 9 pass unchanged. 15 becomes 10 in any year, while 10 itself is accepted only from
// 2020 on: before that it gives no value. 9999 passes, and everything else, such as 0 or 12, gives
// none.
std::optional<int> TDMContratoInicial::VeiculoPublicacao(int veicpub, bool de2020) {
    if (veicpub >= 1 && veicpub <= 9)
        return veicpub;
    if (veicpub == 10)
        return de2020 ? std::optional<int>(10) : std::nullopt;
    if (veicpub == 15)
        return 10;
    if (veicpub == 9999)
        return 9999;
    return std::nullopt;
}

QString TDMContratoInicial::SqlVisualizaEnvio() const {
    // Neither branch has an id, and both are limited by the month. The positions in ORDER BY count
    // the tick column too, so they change if columns are added before them.
    return RamoContratos(false, false, true) + QStringLiteral("UNION ") + RamoEmpenhos(false, false, true) +
           QStringLiteral("ORDER BY 10, 11");
}

QString TDMContratoInicial::SqlVisualizaReenvio() const {
    // The same columns as the first list, so the same positions hold; only the condition on the
    // court id and flag is turned round.
    return RamoContratos(false, true, true) + QStringLiteral("UNION ") + RamoEmpenhos(false, true, true) +
           QStringLiteral("ORDER BY 10, 11");
}

QString TDMContratoInicial::SqlVisualizaNaoHomologados(const QString &listaIds) const {
    // RamoContratos and RamoEmpenhos end inside their WHERE, so each gets its own id condition
    // before the UNION; one condition at the end would filter only the commitments. SEQTCE is cast
    // to text to compare with the same list that COD_TCE uses. `listaIds` goes in as written and
    // must include its parentheses. The sort positions are three higher than in the other lists,
    // 13 and 14 instead of 10 and 11. No month limit applies.
    return RamoContratos(true, true, false) + QStringLiteral("AND CAST(C.SEQTCE AS VARCHAR(48)) IN ") +
           listaIds + QStringLiteral(" UNION ") + RamoEmpenhos(true, true, false) +
           QStringLiteral("AND D.COD_TCE IN ") + listaIds + QStringLiteral(" ORDER BY 13, 14");
}

std::unique_ptr<TFDQuery> TDMContratoInicial::AbrirRegistro(TTipoRegistroContrato tipo, TClientDataSet &ds) {
    // A contract is found again by its CODIGO. Without a CONTRATONUM the number is the first four
    // characters of the code, so 0012/20 gives 0012, the same rule as in the list.
    if (tipo == TTipoRegistroContrato::Contrato)
        return Abrir(
            QStringLiteral("SELECT C.EMPRESA, E.NOME, C.CODIGO, C.PK_CONTRATOS, C.CODIF, ") +
                ColunasProcesso() +
                QStringLiteral(
                    "COALESCE(C.CONTRATONUM, SUBSTRING(C.CODIGO FROM 1 FOR 4)) AS NUMEROCONTRATO, "
                    "C.ANO AS ANOCONTRATO, C.DTASSI AS DATAFIRMATURA, C.VIGENI AS INICIOVIGENCIA, "
                    "C.VIGENF AS FIMVIGENCIA, C.OBJETO FROM CONTRATOS C "
                    "JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA JOIN DESFOR F ON F.CODIF = C.CODIF ") +
                ProcessoDe(QStringLiteral("C")) + QStringLiteral("WHERE C.DB = :DB AND C.CODIGO = :CODIGO"),
            {{QStringLiteral("CODIGO"), ds.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed()}});
    // A commitment fills the contract's columns with what it has: its number as contract number,
    // the year of DATAE as contract year and the procurement's DISCR as object. CODIGO and the
    // signing and validity dates are null, so a reader has to expect empty dates for this kind.
    return Abrir(
        QStringLiteral("SELECT DD.EMPRESA, E.NOME, CAST(NULL AS VARCHAR(7)) AS CODIGO, D.PKEMP, "
                       "D.NEMPG AS EMPENHO, D.CODIF, ") +
            ColunasProcesso() +
            QStringLiteral("CAST(D.NEMPG AS VARCHAR(20)) AS NUMEROCONTRATO, EXTRACT(YEAR FROM D.DATAE) AS "
                           "ANOCONTRATO, CAST(NULL AS DATE) AS DATAFIRMATURA, CAST(NULL AS DATE) AS "
                           "INICIOVIGENCIA, CAST(NULL AS DATE) AS FIMVIGENCIA, L.DISCR AS OBJETO "
                           "FROM DESPES D JOIN DESDIS DD ON DD.DB = D.DB AND DD.FICHA = D.FICHA "
                           "JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA ") +
            ProcessoDe(QStringLiteral("D")) + QStringLiteral("WHERE D.DB = :DB AND D.PKEMP = :PKEMP"),
        {{QStringLiteral("PKEMP"), ds.FieldByName(QStringLiteral("PKEMP")).AsInteger()}});
}

void TDMContratoInicial::EnviarDocumentosRegistro(TTipoRegistroContrato tipo, TFDQuery &reg, bool de2020,
                                                  const QString &) {
    if (tipo == TTipoRegistroContrato::Contrato) {
        const QString codigo = reg.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed();
        // A contract sends its own PDF, those of its publications and those of its commitments,
        // all found by the contract code.
        EnviarPDFContrato(codigo);
        EnviarPDFsPublicacoesContrato(codigo);
        EnviarPDFsEmpenhosContrato(QStringLiteral("D.CONTRATO = :CODIGO"),
                                   {{QStringLiteral("CODIGO"), codigo}});
        // The contract row has no PKEMP column, so the code below must not run for it.
        return;
    }
    const int pkemp = reg.FieldByName(QStringLiteral("PKEMP")).AsInteger();
    // A commitment has one document before 2020, which also serves as its publication. From 2020 a
    // second one is sent, the one IdDocumentoPublicacao then points to.
    EnviarPDFEmpenho(pkemp, false);
    if (de2020)
        EnviarPDFEmpenho(pkemp, true);
}

// Kind 21 is the contract's own document, the number the amendments also use when they describe
// the original contract. For a commitment it is the first of the documents sent by
// EnviarDocumentosRegistro.
QString TDMContratoInicial::IdDocumento(TTipoRegistroContrato tipo, TFDQuery &reg) {
    if (tipo == TTipoRegistroContrato::Contrato)
        return IdDocumentoContrato(reg.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed(), 21);
    return IdPDFEmpenho(reg.FieldByName(QStringLiteral("PKEMP")).AsInteger(), false);
}

// A contract's publications have kind 14 in any year. For a commitment the year chooses: the
// commitment's own document before 2020, the second document from 2020 on. The flag must agree
// with the one given to EnviarDocumentosRegistro, otherwise the id asked for belongs to a document
// that was not sent.
QString TDMContratoInicial::IdDocumentoPublicacao(TTipoRegistroContrato tipo, TFDQuery &reg, bool de2020) {
    if (tipo == TTipoRegistroContrato::Contrato)
        return IdDocumentoContrato(reg.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed(), 14);
    return IdPDFEmpenho(reg.FieldByName(QStringLiteral("PKEMP")).AsInteger(), de2020);
}

std::unique_ptr<TFDQuery> TDMContratoInicial::AbrirPublicacoes(TTipoRegistroContrato tipo, TFDQuery &reg) {
    // The table also holds publications of amendments and apostilles under the types A and P; C
    // keeps only those of the contract itself.
    if (tipo == TTipoRegistroContrato::Contrato)
        return Abrir(
            QStringLiteral(
                "SELECT DTPUB AS DATAPUBLICACAO, VEICPUB AS CODVEICULOPUBLICACAO, DESCR AS DESCRICAO "
                "FROM CONTRATOS_PUBLICACOES WHERE DB = :DB AND CONTRATO = :CODIGO AND "
                "UPPER(TIPO) = 'C' ORDER BY DTPUB"),
            {{QStringLiteral("CODIGO"), reg.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed()}});
    // A commitment has no publication rows, so one is made up from the commitment: its date,
    // vehicle 6 and no description. VeiculoPublicacao leaves 6 as it is in any year.
    return Abrir(QStringLiteral(
                     "SELECT CAST(DATAE AS DATE) AS DATAPUBLICACAO, 6 AS CODVEICULOPUBLICACAO, "
                     "CAST(NULL AS VARCHAR(250)) AS DESCRICAO FROM DESPES WHERE DB = :DB AND PKEMP = :PKEMP"),
                 {{QStringLiteral("PKEMP"), reg.FieldByName(QStringLiteral("PKEMP")).AsInteger()}});
}

std::unique_ptr<TFDQuery> TDMContratoInicial::AbrirContratado(TTipoRegistroContrato, TFDQuery &reg) {
    // DESFOR is read by CODIF alone, without the DB filter found in most queries here.
    // AbrirCertidoes and AbrirSocios both start from the row opened here.
    return Abrir(
        QStringLiteral("SELECT CODIF, PK_DESFOR, CODTIP, INSMF, INEST, UF FROM DESFOR WHERE CODIF = :CODIF"),
        {{QStringLiteral("CODIF"), reg.FieldByName(QStringLiteral("CODIF")).AsInteger()}});
}

std::unique_ptr<TFDQuery> TDMContratoInicial::AbrirCertidoes(TFDQuery &contratado) {
    // Uses the CODIF of the supplier's row, so `contratado` must stand on a row. The condition is
    // passed as text to the shared certificate query, which the amendments use in the same form.
    return Abrir(Certidoes(QStringLiteral("CODIF = :CODIF")),
                 {{QStringLiteral("CODIF"), contratado.FieldByName(QStringLiteral("CODIF")).AsInteger()}});
}

// For a contract, the left join looks for a contract item with the same item, product, quantity
// and unit price. A price row without an exact match is kept with SEM_ITEM 1 and its own ITEM and
// CADPRO: 10 units won at 5.00 do not match a contract item of 8 units at 5.00. On matched rows
// those two stay null, so DISTINCT can merge equal rows. A GLOBAL judgement gives item 1 and
// quantity 1. CODIGO is column 1, which makes the sort by 6, 7 and 8 place, lot and item.
std::unique_ptr<TFDQuery> TDMContratoInicial::AbrirPrecos(TTipoRegistroContrato tipo, TFDQuery &reg) {
    // The rows are distinct by what is sent: the bid's item and product are read only where the
    // contract lacks the item, to name it.
    if (tipo == TTipoRegistroContrato::Contrato)
        return Abrir(
            PrecosBase(QStringLiteral("C.CODIGO, ")) +
                QStringLiteral(
                    ", CASE WHEN %1 THEN 1 ELSE CI.ITEM END AS NUMEROITEM, CI.VLUNIT, "
                    "CASE WHEN %1 THEN CAST(1 AS NUMERIC(18,4)) ELSE CI.QTD END AS QUANTIDADE, "
                    "CASE WHEN CI.CONTRATO IS NULL THEN 1 ELSE 0 END AS SEM_ITEM, "
                    "CASE WHEN CI.CONTRATO IS NULL THEN P.ITEM END AS ITEM, "
                    "CASE WHEN CI.CONTRATO IS NULL THEN P.CADPRO END AS CADPRO ")
                    .arg(Global()) +
                kPrecosJuncoes +
                QStringLiteral(
                    "JOIN CONTRATOS C ON C.DB = PF.DB AND C.CODIGO = :CODIGO AND C.NUMLIC = LA.NLICITACAO "
                    "AND C.CODIF = PF.CODIF AND C.FK_CADLICITACAO = LA.PK_CADLICITACAO AND P.CODIF = C.CODIF "
                    "LEFT JOIN CONTRATOSITEMLICIT CI ON CI.DB = C.DB AND CI.CONTRATO = C.CODIGO AND "
                    "CI.ITEM = P.ITEM AND CI.CADPRO = P.CADPRO AND CI.QTD = P.QTDADT AND CI.VLUNIT = "
                    "P.VAUNADT ") +
                kPrecosCondicoes,
            {{QStringLiteral("CODIGO"), reg.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed()}});
    // A commitment uses an inner join, so a price without a commitment item of the same product,
    // item and unit price is dropped; the quantity is not compared, and there is no SEM_ITEM
    // column. Two columns stand in front instead of one, which moves place, lot and item to 7, 8
    // and 9. The replacement works on the literal text, so a change to the ORDER BY in
    // kPrecosCondicoes has to be repeated here.
    return Abrir(
        PrecosBase(QStringLiteral("D.PKEMP, D.NEMPG AS EMPENHO, ")) +
            QStringLiteral(", CASE WHEN %1 THEN 1 ELSE DI.ITEM END AS NUMEROITEM, DI.VLUNIT, "
                           "CASE WHEN %1 THEN CAST(1 AS NUMERIC(18,4)) ELSE DI.QTD END AS QUANTIDADE ")
                .arg(Global()) +
            kPrecosJuncoes +
            QStringLiteral("JOIN DESPES D ON D.DB = PF.DB AND D.PKEMP = :PKEMP AND D.NUMLIC = LA.NLICITACAO "
                           "AND D.CODIF = P.CODIF JOIN DESPESITEM DI ON DI.DB = D.DB AND DI.PKEMP = D.PKEMP "
                           "AND DI.CADPRO = P.CADPRO AND DI.ITEM = P.ITEM AND DI.VLUNIT = P.VAUNADT ") +
            QString(kPrecosCondicoes)
                .replace(QStringLiteral("ORDER BY 6, 7, 8"), QStringLiteral("ORDER BY 7, 8, 9")),
        {{QStringLiteral("PKEMP"), reg.FieldByName(QStringLiteral("PKEMP")).AsInteger()}});
}

// S holds the link and the partner's position, F the partner's own registration. CODIF is the
// company and CODIF_SOCIO the partner, so joining F by CODIF would return the company's data for
// each partner.
std::unique_ptr<TFDQuery> TDMContratoInicial::AbrirSocios(TFDQuery &contratado) {
    return Abrir(
        QStringLiteral("SELECT S.CODIF, S.CODIF_SOCIO, F.CODTIP, F.INSMF, S.CARGOSOCIO FROM DESFOR_SOCIOS S "
                       "JOIN DESFOR F ON F.CODIF = S.CODIF_SOCIO WHERE S.DB = :DB AND S.CODIF = :CODIF "
                       "ORDER BY S.CODIF_SOCIO"),
        {{QStringLiteral("CODIF"), contratado.FieldByName(QStringLiteral("CODIF")).AsInteger()}});
}

std::unique_ptr<TFDQuery> TDMContratoInicial::AbrirEmpenhos(TTipoRegistroContrato tipo, TFDQuery &reg,
                                                            bool de2020) {
    // Both kinds share these columns and the demand for a DOCUMENTO; each adds its own key, and
    // the text ends in AND for that purpose.
    const QString colunas =
        QStringLiteral("SELECT PKEMP, NEMPG, DATAE, CHAVE_DOCUMENTO_PDF, VADEM FROM DESPES "
                       "WHERE DB = :DB AND DOCUMENTO IS NOT NULL AND ");
    // A commitment returns itself as its only one, in any year, so the year test below applies to
    // contracts alone.
    if (tipo != TTipoRegistroContrato::Contrato)
        return Abrir(colunas + QStringLiteral("PKEMP = :PKEMP"),
                     {{QStringLiteral("PKEMP"), reg.FieldByName(QStringLiteral("PKEMP")).AsInteger()}});
    // From 2020 a contract sends no commitments.
    if (de2020)
        return nullptr;
    // The null returned above means there is nothing to read and is not the same as an empty
    // query, so the caller must test the pointer before using it.
    return Abrir(
        colunas + QStringLiteral("CONTRATO = :CODIGO ORDER BY NEMPG"),
        {{QStringLiteral("CODIGO"), reg.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed()}});
}

// For a contract the people come from CONTRATOS_RESPONSAVEL, limited to those registered with
// CODTIP 02. Type F gives 1 and G gives 2; anything else, a null type included, gives 3. A
// commitment has no such list and takes those of its entity, found by the EMPRESA of the record.
std::unique_ptr<TFDQuery> TDMContratoInicial::AbrirResponsaveis(TTipoRegistroContrato tipo, TFDQuery &reg) {
    if (tipo == TTipoRegistroContrato::Contrato)
        return Abrir(
            QStringLiteral("SELECT F.INSMF AS NUMEROCPF, CASE UPPER(R.TIPO) WHEN 'F' THEN 1 WHEN 'G' THEN 2 "
                           "ELSE 3 END AS CODTIPORESPONSABILIDADE FROM CONTRATOS_RESPONSAVEL R "
                           "JOIN DESFOR F ON F.CODIF = R.CODIF WHERE R.DB = :DB AND R.NUMERO = :CODIGO "
                           "AND UPPER(F.CODTIP) = '02' ORDER BY R.CODIF"),
            {{QStringLiteral("CODIGO"), reg.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed()}});
    return Abrir(ResponsaveisEntidade(),
                 {{QStringLiteral("EMPRESA"), reg.FieldByName(QStringLiteral("EMPRESA")).AsInteger()}});
}

// The meaning of `chave` depends on TipoAtual, which must already match the record: a contract key
// goes to the base lookup, while for a commitment it is the PKEMP as text. Text that is no number
// becomes 0 in toInt.
TArquivoPDFColare TDMContratoInicial::PDFHomologacao(const QString &chave) {
    if (TipoAtual() == TTipoRegistroContrato::Contrato)
        return PDFHomologacaoContrato(chave);
    TArquivoPDFColare r;
    auto q = Abrir(
        QStringLiteral("SELECT D.PKEMP, D.PDF_HOMOLOG_COLARE FROM DESPES D JOIN DESDIS DD ON DD.DB = D.DB "
                       "AND DD.FICHA = D.FICHA WHERE D.DB = :DB AND D.PKEMP = :PKEMP AND "
                       "D.DOCUMENTO IS NOT NULL"),
        {{QStringLiteral("PKEMP"), chave.toInt()}});
    // Without a row, a DOCUMENTO or a stored PDF, the result goes back just as it was constructed.
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("PDF_HOMOLOG_COLARE")).IsNull())
        return r;
    r.Chave = q->FieldByName(QStringLiteral("PKEMP")).AsString();
    r.Conteudo = q->FieldByName(QStringLiteral("PDF_HOMOLOG_COLARE")).AsBytes();
    // Nulo is cleared only on this path, after key and content are filled, so it tells the caller
    // whether a PDF was found.
    r.Nulo = false;
    return r;
}
