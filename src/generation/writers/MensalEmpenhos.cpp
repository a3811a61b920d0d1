// Monthly files EMP and ANL: the month's commitments with their source, work and contract links, and
// the annulments of commitments with the same details.
#include "generation/writers/MensalComum.h"

#include "foundation/core/DM.h"
#include "foundation/core/Dialogs.h"
#include "foundation/utils/Rotinas.h"
#include "platform/ValueText.h"

namespace {

// Classification columns of a commitment row A on its allocation B, entity C and unit D.
const QString kClassificacao =
    QStringLiteral("A.PKEMP, B.PROGRAMA AS CODPROGRAMA, C.CODAUDESP AS CODORGAO, D.CODAUDESP AS CODUNIDADE, "
                   "B.FUNCAO AS CODFUNCAO, B.SUBFUNCAO AS CODSUBFUNCAO, B.PROJATIV AS NROPROJATIV, "
                   "A.CATEGORIA || A.GRUPO || A.MODALIDADE || A.ELEMENTO || A.DESDOBRO AS ELEMENTODESPESA, ");
// All joins are inner, so a row without its allocation, entity or unit falls out of the master and
// detail queries alike. The aliases A to D are taken here; each query adds its own from E on.
// kClassificacao ends in a comma, so at least one more column must stand between it and this text.
const QString kJuncao = QStringLiteral("FROM DESPES A JOIN DESDIS B ON B.FICHA = A.FICHA AND B.DB = A.DB "
                                       "JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA "
                                       "JOIN TABUNIDADE D ON D.CODLO = B.CODLO ");

// Formats the current g.Seq without advancing it, so it gives the number of the record being
// built. It has to be the last field added before Grava, as in all the records below.
QString Sequencia(TDmArqsBase &g) {
    return g.FormataCampo("N", QString::number(g.Seq), 6, "sequencial");
}

// The rows of a detail dataset that belong to the current master row and pass `aceita`.
void FiltraLinhas(TClientDataSet *d, const QString &pkemp,
                  std::function<bool(TClientDataSet &)> aceita = {}) {
    // Narrows the open detail dataset instead of querying once per commitment. The callers test
    // Eof straight after this call, without First, so they rely on the cursor standing on the
    // first accepted row. An empty `aceita` leaves the key as the only condition.
    FiltraPorCampo(d, QStringLiteral("PKEMP"), pkemp, std::move(aceita));
}

// Trims the value so that codes padded with blanks still match the two-character entries of the
// element lists, and a code made only of blanks counts as empty.
QString Texto(TClientDataSet &d, const char *campo) {
    return d.FieldByName(QLatin1String(campo)).AsString().trimmed();
}

// Contracts whose legal basis says it does not apply are not linked.
bool FundamentoAplicavel(TClientDataSet &d) {
    // Upper case makes the test independent of how the text was typed. Both spellings, with and
    // without the accent, are searched anywhere in the text, and an empty text contains neither,
    // so a contract with no legal basis passes this test.
    const QString f = Texto(d, "FUNDLEGAL").toUpper();
    return !f.contains(QStringLiteral("OUTRO NÃO APLICÁVEL")) &&
           !f.contains(QStringLiteral("OUTRO NAO APLICAVEL"));
}

// A registered contract (its code read from `codigo`) with a stored legal basis that applies.
bool ContratoComFundamento(TClientDataSet &d, const char *codigo) {
    // Stricter than FundamentoAplicavel alone, which lets an empty basis through: here a null
    // FUNDLEGAL rejects the row. A row with a contract code and a null basis is refused, while the
    // same row with any stored text other than the two refused phrases is accepted.
    return !Texto(d, codigo).isEmpty() && !d.FieldByName(QStringLiteral("FUNDLEGAL")).IsNull() &&
           FundamentoAplicavel(d);
}

// The contract's own unit and year only, or those of the commitment where the contract has none.
bool SoDadosDoContrato(const TOpcoesEmpenhos &o) {
    // Either option switches the unit and year columns of both writers from COALESCE to the bare
    // contract columns. A contract without a unit then yields a null unit instead of the
    // commitment's, which is the case the blank unit message of record 13 reports.
    return o.SoContratoDoEmpenho || o.ContratoComFundamento;
}

// Compared as text, so an element must arrive as exactly two trimmed characters. The list is wider
// than kExigeId further down: 43 and 45 are linked to a contract here but are not in that list.
const QStringList kElementosContratados{"30", "32", "33", "34", "35", "36", "37", "38",
                                        "39", "40", "43", "45", "51", "52", "61", "62"};

// An element whose commitments are linked to a contract even without one (39.36 counts only in EMP).
bool ElementoContratado(const QString &el, const QString &sub, bool com3936) {
    // Element 36 with sub 10 gives true, 36 with 45 gives false, and 39 with 66 gives false
    // whatever the flag. For 39 with 36 the flag decides: true, as the EMP writer passes it,
    // excludes the pair, and false, as the ANL writer passes it, accepts it.
    return kElementosContratados.contains(el) &&
           !(el == u"36" && QStringList{"07", "45", "46"}.contains(sub)) &&
           !(el == u"39" && (sub == u"66" || (com3936 && sub == u"36")));
}

QString Mensagem(const char *texto) {
    return QString::fromUtf8(texto);
}

} // namespace

// Shorthand for callers without special needs: a default-built TOpcoesEmpenhos decides every
// variation of the layout and of the checks, so changing a default there changes the output of
// this call too.
void GeraMensalEMP(TDmArqsBase &g, const QString &mes, const TVerificaGrupoVinculo &verificaGrupoVinculo) {
    GeraMensalEMP(g, mes, verificaGrupoVinculo, TOpcoesEmpenhos());
}

// The commitment types the contract records take.
static QString TiposContratados(const TOpcoesEmpenhos &opcoes) {
    // Returns a complete parenthesised list to be placed right after IN. The main filter takes
    // 'AD' in any case, so without the option an 'AD' commitment still gets its records 10, 11 and
    // 12 but finds no contract row, and its record 10 carries the procurement data.
    return opcoes.AdiantamentoNosContratos ? QStringLiteral("('OR', 'GL', 'ES', 'AD')")
                                           : QStringLiteral("('OR', 'GL', 'ES')");
}

// Opens one master query and three month-wide detail queries, then walks the master once. For each
// commitment the details are filtered by PKEMP and the records go out in the order 10, 11, 12, 13.
// The checks on the way only write to the log: a commitment with errors is still written in full.
void GeraMensalEMP(TDmArqsBase &g, const QString &mes, const TVerificaGrupoVinculo &verificaGrupoVinculo,
                   const TOpcoesEmpenhos &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("EMP"), mes);
    ExecutaEscritor(g, nome, [&] {
        // The file needs the table definitions of script 18648 on: without them no file at all.
        bool versaoOk = true;
        if (opcoes.ExigeVersaoTabelas) {
            // A highest script of 18647 returns no row and 18648 returns one, so an empty result
            // means the tables are too old.
            AbreDetalhe(g.CdsSql, QStringLiteral("SELECT NROSCRIPT FROM VERSAO WHERE NROSCRIPT > 18647"));
            versaoOk = !g.CdsSql->IsEmpty();
            // CdsSql is only borrowed for this check. The master query uses the same dataset
            // later, so it is closed here first.
            g.CdsSql->Close();
        }
        if (!versaoOk) {
            ::ExibeMensagem(QStringLiteral("Atualizar Definição das Tabelas (TABDEF)"),
                            TMsgDlgType::mtInformation, mbOK);
            // Leaves only the lambda, and does so before AbreArquivo, which is why no file is
            // begun in this case.
            return;
        }
        g.AbreArquivo(nome);
        QVariantMap p;
        // Must run before any query: p starts out empty and every query below binds :MES from it.
        // The returned entity list is placed into the SQL text itself, inside IN (...).
        const QString ents = ParametrosMensal(g, mes, p);
        // Shared by the master, source and works queries, so the three cover the same commitments.
        // VADEM > 0 keeps out the annulments, which are negative rows of the same table and go to
        // the ANL file.
        const QString filtro =
            QStringLiteral("WHERE B.EXTRA = 'N' AND B.EMPRESA IN (%1) AND "
                           "EXTRACT(MONTH FROM A.DATAE) = :MES AND A.TPEM IN ('OR', 'GL', 'ES', "
                           "'AD') AND A.VADEM > 0 ")
                .arg(ents);
        // The join to DESFOR is inner, so a commitment needs a creditor to be reported. Contract,
        // procurement and modality are left joins: a commitment without them stays in, and its
        // null columns are what the fallbacks in the loop test for. NROCONTRATOSEQ exists in the
        // result only with SequenciaDoContrato.
        AbreConsultaParams(
            g,
            QStringLiteral("SELECT ") + kClassificacao +
                QStringLiteral(
                    "A.ELEMENTO, A.NEMPG AS NROEMPENHO, A.FOLHA_CTRL_ID, B.EMPRESA, A.CODTCE_TASMOR, "
                    "A.DATAE AS DTEMPENHO, A.VADEM AS VLBRUTO, F.NOME AS NOMECREDOR, A.PRODU AS "
                    "ESPECIFICACAO, "
                    "A.TPEM, A.LICIT, M.DESCMODLEI, H.OBRA, A.TIPO_FUNDMT, G.ARTIGO_INCISO, G.LICIT AS "
                    "LICIT_CADLIC, A.PROCLIC, "
                    "A.PROC, "
                    "E.ASSUNTO, F.ESTRANGEIRO, F.CODTIP, F.ESTRANGEIRO_DOC, F.INSMF") +
                (opcoes.SequenciaDoContrato ? QStringLiteral(", E.SEQTCE AS NROCONTRATOSEQ ")
                                            : QStringLiteral(" ")) +
                kJuncao +
                // the contract, the procurement and its process of the commitment's own database
                QStringLiteral(
                    "JOIN DESFOR F ON F.CODIF = A.CODIF "
                    "LEFT JOIN CONTRATOS E ON E.CODIGO = A.CONTRATO AND E.DB = A.DB "
                    "LEFT JOIN CADLICITACAO H ON H.NLICITACAO = A.NUMLIC AND H.DB = A.DB "
                    "LEFT JOIN CADLIC G ON G.NUMLIC = H.NUMLIC AND G.DB = H.DB "
                    "LEFT JOIN MODLIC M ON M.CODMOD = G.CODMOD ") +
                filtro + QStringLiteral("ORDER BY A.PKEMP"),
            p);
        // These three datasets stay open and filtered through the whole loop while CdsSql is the
        // master, so nothing called inside the loop may reuse them. The guards are locals of the
        // lambda and end with it on every way out.
        TFDQuery *fontes = g.CdsSql2, *obras = g.CdsSql3, *contratos = g.CdsSql4;
        const TLimpaFiltro l2(fontes), l3(obras), l4(contratos);
        // Uses the same joins and filter as the master and adds none, so every commitment of the
        // master finds a source row here. The value is the full VADEM of the commitment.
        AbreDetalhe(
            fontes,
            QStringLiteral("SELECT ") + kClassificacao +
                QStringLiteral(
                    "A.NEMPG AS NROEMPENHO, B.FONGRUPO, B.FONCODIGO, A.VINGRUPO, A.VADEM AS VLREMP ") +
                kJuncao + filtro,
            p);
        // The inner join to CADOBRA means a commitment without a registered work has no row at
        // all, which is what the check for element 51 detects. With the left join to the unit, a
        // work without one still comes through with a null CODUNIOBRA, and that is reported
        // separately.
        AbreDetalhe(
            obras,
            QStringLiteral("SELECT ") + kClassificacao +
                QStringLiteral(
                    "A.NEMPG AS NROEMPENHO, H.CODAUDESP AS CODUNIOBRA, A.CODOBRA, G.ANO AS ANOOBRA, "
                    "A.VADEM AS VLREMPENHO ") +
                kJuncao +
                QStringLiteral("JOIN CADOBRA G ON G.NUMERO = A.CODOBRA AND G.DB = A.DB ") +
                // without the unit checks a work without unit is no work of the commitment
                (opcoes.SemRegistroContrato ? QStringLiteral("JOIN ") : QStringLiteral("LEFT JOIN ")) +
                QStringLiteral("TABUNIDADE H ON H.CODLO = G.CODLO ") +
                filtro,
            p);
        const QString unidadeContrato = SoDadosDoContrato(opcoes)
                                            ? QStringLiteral("UC.CODAUDESP")
                                            : QStringLiteral("COALESCE(UC.CODAUDESP, D.CODAUDESP)");
        // Without the two options a contract lacking a year takes that of the commitment date: a
        // commitment of 15/03/2024 gives '2024'. The cast turns the extracted number into text so
        // that COALESCE mixes no types.
        const QString anoContrato = SoDadosDoContrato(opcoes)
                                        ? QStringLiteral("E.ANO")
                                        : QStringLiteral("COALESCE(E.ANO, CAST(EXTRACT(YEAR FROM A.DATAE) AS "
                                                         "VARCHAR(4)))");
        // The contract is a left join, so commitments without one are also returned and the filter
        // below decides on them. The contract number falls back from CONTRATONUM to the first four
        // characters of the code and then to '00'. ANULADO_MES adds up this month's negative rows
        // that point to the commitment and turns the sign: -300 and -200 give 500, and no such row
        // gives null. The query has its own WHERE because the accepted types differ from those of
        // the main filter.
        AbreDetalhe(
            contratos,
            QStringLiteral("SELECT ") + kClassificacao +
                QStringLiteral("A.NEMPG AS NROEMPENHO, A.ELEMENTO, A.DESDOBRO, ") + unidadeContrato +
                QStringLiteral(
                    " AS CODUNIDADECONTRATO, COALESCE(E.CONTRATONUM, SUBSTRING(E.CODIGO FROM 1 FOR 4), "
                    "'00') AS NROCONTRATO, E.CODIGO AS NROCONTRATO_QUVA, ") +
                anoContrato +
                QStringLiteral(
                    " AS ANOCONTRATO, '1' AS TIPOAJUSTE, E.SEQTCE, A.COD_TCE AS COD_TCE_EMP, "
                    "P.COD_TCE AS COD_TCE_PED, E.FUNDLEGAL, A.VADEM AS VLRASSOCIADOCONTRATO, "
                    "(SELECT -SUM(Z.VADEM) FROM DESPES Z WHERE Z.PKEMPA = A.PKEMP AND Z.DB = A.DB AND "
                    "Z.VADEM < 0 "
                    "AND EXTRACT(MONTH FROM Z.DATAE) = :MES) AS ANULADO_MES ") +
                kJuncao +
                QStringLiteral("LEFT JOIN CONTRATOS E ON E.CODIGO = A.CONTRATO AND E.DB = A.DB "
                               "LEFT JOIN CADPED P ON P.ID_CADPED = A.ID_CADPED AND P.DB = A.DB "
                               "LEFT JOIN TABUNIDADE UC ON UC.CODLO = E.CODLOCO "
                               "WHERE UPPER(B.EXTRA) = 'N' AND B.EMPRESA IN (%1) AND "
                               "EXTRACT(MONTH FROM A.DATAE) = :MES AND A.TPEM IN %2 AND A.VADEM > 0")
                    .arg(ents, TiposContratados(opcoes)),
            p);
        // A commitment is linked to its contract, or to none when it is of a contracted element.
        auto vinculavel = [&opcoes](TClientDataSet &d) {
            // The options are tried in order, so this one wins when both are set. Here the
            // existence of the joined contract is enough: neither its legal basis nor the element
            // is looked at.
            if (opcoes.SoContratoDoEmpenho)
                return !d.FieldByName(QStringLiteral("NROCONTRATO_QUVA")).IsNull();
            if (opcoes.ContratoComFundamento)
                return ContratoComFundamento(d, "NROCONTRATO_QUVA");
            // Has to come before the test for a contract: otherwise a contract whose basis does
            // not apply would be accepted just for existing.
            if (!FundamentoAplicavel(d))
                return false;
            if (!d.FieldByName(QStringLiteral("NROCONTRATO_QUVA")).IsNull())
                return true;
            // Reached only without a contract. Element 39 with sub 05 is accepted and later
            // written with contract number '00' and the year of the commitment, while 39 with 36
            // gets no record 13.
            return ElementoContratado(Texto(d, "ELEMENTO"), Texto(d, "DESDOBRO"), true);
        };

        // The person responsible for commitments of each entity whose mandate reaches into the month.
        const auto responsavel = ResponsaveisDoMes(g, QStringLiteral("RESP_EMP"), ents, p);

        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            const QString pkemp = Campo(q, "PKEMP"), nroEmpenho = Campo(q, "NROEMPENHO");
            // a null description makes the modality read the commitment's LICIT
            const QString descModLei = opcoes.ModalidadeDoEmpenho || q->FieldByName("DESCMODLEI").IsNull()
                                           ? QString()
                                           : Campo(q, "DESCMODLEI");
            // The description is passed as null both when the procurement has none and when the
            // option asks for the commitment's own modality, so the two cases take the same path
            // inside this call.
            const QString modalidade = ModalidadeLicitacao(Campo(q, "TPEM"), Campo(q, "LICIT"), descModLei,
                                                           Campo(q, "OBRA"), opcoes.ModalidadeAdiantamento,
                                                           opcoes.LeilaoPregaoPorExtenso);
            QString tipoFundmt = q->FieldByName("TIPO_FUNDMT").IsNull() ? QString() : Campo(q, "TIPO_FUNDMT");
            // A null type and a blank one mean different things below: only null sends the choice
            // of the legal basis to CodigoFundamentoLegal. With this option a blank value is
            // therefore turned into null.
            if (opcoes.FundamentoDoEmpenhoSoPreenchido && tipoFundmt.trimmed().isEmpty())
                tipoFundmt = QString();
            // The wording is searched in the same place the modality came from: LICIT of the
            // commitment with the option, the procurement's description without it. A null
            // description contains neither word, so such a commitment does not count as direct.
            const QString textoDireta = opcoes.ModalidadeDoEmpenho ? Campo(q, "LICIT") : descModLei;
            const bool direta = textoDireta.contains(QLatin1String("INEXIG")) ||
                                textoDireta.contains(QLatin1String("DISPENSA"));
            // Without the option the code is worked out from the stored type, the description and
            // the article. With it, a direct purchase that has a stored type uses that type
            // unchanged, and any other case is worked out from LICIT_CADLIC and the article, with
            // null passed in place of the stored type.
            const QString fundamento =
                !opcoes.ModalidadeDoEmpenho
                    ? CodigoFundamentoLegal(tipoFundmt, descModLei, Campo(q, "ARTIGO_INCISO"),
                                            opcoes.IncisoPeloNumeralInteiro,
                                            opcoes.InexigibilidadePeloNumeralInteiro)
                : direta && !tipoFundmt.isNull()
                    ? tipoFundmt
                    : CodigoFundamentoLegal(QString(), Campo(q, "LICIT_CADLIC"), Campo(q, "ARTIGO_INCISO"),
                                            opcoes.IncisoPeloNumeralInteiro,
                                            opcoes.InexigibilidadePeloNumeralInteiro);
            const QString proclic = Campo(q, "PROCLIC");
            // PROCLIC counts as filled only when its first character is not a blank, because the
            // number is then cut out by position. A value starting with a space is treated like an
            // absent one.
            const bool temProclic =
                !q->FieldByName("PROCLIC").IsNull() && !proclic.left(1).trimmed().isEmpty();
            // From "001234/24" this takes "001234". Without PROCLIC a direct purchase uses PROC,
            // and anything else gets "0", the value that the check for modality 11 below looks
            // for.
            const QString nroProcLicit = temProclic ? proclic.left(6)
                                         : direta   ? Campo(q, "PROC")
                                                    : QStringLiteral("0");
            // Follows the same three cases as the number. From "001234/24" it skips the separator
            // at position 6, takes "24" and gives "2024"; a direct purchase takes the year of the
            // commitment date, and the rest get "0".
            const QString anoProcLicit = temProclic ? QStringLiteral("20") + proclic.mid(7, 2)
                                         : direta
                                             ? QString::number(q->FieldByName("DTEMPENHO").AsDate().year())
                                             : QStringLiteral("0");
            // The administrative process falls back to the whole PROCLIC text, uncut, unlike the
            // procurement number above, which keeps its first six characters.
            const QString nroProcAdm = q->FieldByName("PROC").IsNull() ? proclic : Campo(q, "PROC");
            // ASSUNTO belongs to the contract, so it is null for a commitment without one and the
            // code becomes 99. A LICIT containing OUTRO forces 99 even when the contract has a
            // subject.
            const QString assunto =
                Campo(q, "LICIT").contains(QLatin1String("OUTRO")) || q->FieldByName("ASSUNTO").IsNull()
                    ? QStringLiteral("99")
                    : Campo(q, "ASSUNTO");
            const QString elemento = Campo(q, "ELEMENTO");
            const QString tpEmpenho = QStringList{"21", "22", "71"}.contains(elemento.trimmed())
                                          ? QStringLiteral("2")
                                          : QStringLiteral("1");
            // a. legal-basis text of a dispensation or non-competitive procurement
            QString textoLegal;
            // The digits are taken out first so that the comparisons are by number and an empty
            // modality is caught before toInt would turn it into 0. The legal text is looked up
            // only for 10 and 11; for the others textoLegal stays empty and its two fields go out
            // blank.
            const QString m = SomenteNumeros(modalidade);
            if (m.isEmpty())
                g.GravaLog(QStringLiteral("M.EMP.0001"), QStringLiteral("Modalidade de Licitação Inválida"),
                           QStringLiteral("E"), g.Arq,
                           QStringLiteral("Campo \"Modalidade de Licitação\" não pode ser vazio"),
                           QStringLiteral(
                               "Entre no Vazadu Zorodi > Despesa > 1 - Empenho e informe a Modalidade para "
                               "o Empenho ") +
                               nroEmpenho,
                           g.Seq);
            else if (m.toInt() == 10 || m.toInt() == 11)
                textoLegal = TextoFundamentoLegal(fundamento, opcoes.FundamentosLeiNova,
                                                  !opcoes.FundamentoSoComZero);
            // b.
            if (!m.isEmpty() && m.toInt() == 11 && nroProcLicit == u"0")
                g.GravaLog(
                    QStringLiteral("M.EMP.0002"), Mensagem("Número do Processo Licitatóro Inválido"),
                    QStringLiteral("E"), g.Arq,
                    QStringLiteral("O número do Processo Licitatório deve ser informado quando a modalidade "
                                   "for inexigibilidade"),
                    QStringLiteral("Entre no Vazadu Zorodi > Despesa > 1 - Empenho e informe o Processo "
                                   "Licitatório para o Empenho ") +
                        nroEmpenho,
                    g.Seq);
            // Only made when the option asks for it. The code counts as absent both as "0" and as
            // blanks, and the record is written in either case.
            if (opcoes.ExigeFundamentoLegal && !m.isEmpty() && (m.toInt() == 10 || m.toInt() == 11) &&
                (fundamento == u"0" || fundamento.trimmed().isEmpty()))
                g.GravaLog(QStringLiteral("M.EMP.0003"), QStringLiteral("Fundamento Legal Inválido"),
                           QStringLiteral("E"), g.Arq,
                           QStringLiteral("O Fundamento Legal deve ser informado quando a modalidade for "
                                          "Dispensa/Inexigibilidade"),
                           QStringLiteral("Entre no Vazadu Zorodi > Despesa > 1 - Empenho e informe o "
                                          "Fundamento Legal para o Empenho ") +
                               nroEmpenho,
                           g.Seq);
            // c.
            const QString tc = TipoCredor(Campo(q, "ESTRANGEIRO"), Campo(q, "CODTIP"));
            // Passing through toInt drops leading zeros so that the code fits its one-digit field:
            // "02" becomes "2". An empty type is written as "0".
            const QString tipoCredor = tc.isEmpty() ? QStringLiteral("0") : QString::number(tc.toInt());
            // A foreign creditor is identified by the foreign document, every other by INSMF.
            // SomenteNumeros strips the punctuation when the field is written, since it is numeric
            // with 14 positions.
            const QString documento =
                Campo(q, "ESTRANGEIRO").trimmed() == u"S" ? Campo(q, "ESTRANGEIRO_DOC") : Campo(q, "INSMF");
            // d. court id of the payroll send
            QString idFolha;
            // Only payroll elements carry this id; for the others idFolha stays empty and nothing
            // is reported. With SemFolhaNemColare the id has no place in the record at all, as the
            // name field takes its 15 positions.
            if (!opcoes.SemFolhaNemColare && ElementosFolha().contains(elemento)) {
                if (g.temIntegracaoTasmor)
                    idFolha = g.BuscaIdsFolha(Campo(q, "EMPRESA"), nroEmpenho, Campo(q, "FOLHA_CTRL_ID"),
                                              QStringLiteral("IDFOLHAPAGAMENTOZUV"), g.Exerc, mes);
                // Without IdFolhaDoCadastro a blank result of the lookup, or no lookup at all,
                // falls back to CODTCE_TASMOR. With it, FOLHA_CTRL_ID is used only when there is
                // no integration: an integrated lookup that returns blank stays blank and is
                // reported just below.
                if (!opcoes.IdFolhaDoCadastro)
                    idFolha = idFolha.trimmed().isEmpty() ? Campo(q, "CODTCE_TASMOR") : idFolha;
                else if (!g.temIntegracaoTasmor)
                    idFolha = Campo(q, "FOLHA_CTRL_ID");
                if (idFolha.trimmed().isEmpty())
                    g.GravaLog(QStringLiteral("M.EMP00009"),
                               QStringLiteral("Campo \"idColare da Folha de Pagamento\" inválido"),
                               QStringLiteral("E"), g.Arq,
                               QStringLiteral("O ID COLARE ") + idFolha +
                                   QStringLiteral(
                                       " informado não é válido por algum dos seguintes motivos: não existe "
                                       "OU pertence a outro município OU não se refere a um envio de Folha "
                                       "de Pagamento do Sistema COLARE. Para o elemento de despesa ") +
                                   elemento +
                                   QStringLiteral(
                                       " é obrigatório informar um ID válido de Folha de Pagamento enviada "
                                       "no Sistema COLARE."),
                               QStringLiteral("Verifique se o Empenho ") + nroEmpenho +
                                   QStringLiteral(" foi enviado ao COLARE no sistema Tasmor!"),
                               g.Seq);
            }
            // e. variant B when the commitment is linked to a contract
            FiltraLinhas(contratos, pkemp, vinculavel);
            // Only looks at Eof and does not move the cursor. The filter just set stays in force
            // until the record 13 loop uses the same rows, so contratos must not be filtered again
            // in between.
            const bool comContrato = !opcoes.SemRegistroContrato && !contratos->Eof();
            // An entity with no one responsible in the month gets a default pair, so CPF and name
            // go out empty and the record is still written.
            const auto resp = responsavel.value(Campo(q, "EMPRESA"));
            // The option has to be tested before the field, because the query selects
            // NROCONTRATOSEQ only when it is set.
            const QString nroContratoSeq =
                opcoes.SequenciaDoContrato && !q->FieldByName("NROCONTRATOSEQ").IsNull()
                    ? Campo(q, "NROCONTRATOSEQ")
                    : QStringLiteral("0");
            // fields 10 to 18: the procurement data, or the fixed values when a contract carries them
            auto procura = [&]() -> QString {
                // Both text fields start at the beginning of the same text, one cut at 213
                // characters and the other at 282; the second is not a continuation of the first.
                if (!comContrato)
                    return Junta({g.FormataCampo("N", modalidade, 2, "ModalidadeLicitacao"),
                                  g.FormataCampo("N", fundamento.left(2), 2, "FundamentoLegal"),
                                  g.FormataCampo("S", textoLegal.left(213), 213),
                                  g.FormataCampo("S", textoLegal.left(282), 282),
                                  g.FormataCampo("N", nroProcLicit, 8, "nroProcLicit"),
                                  g.FormataCampo("N", anoProcLicit, 4, "anoProcLicit"),
                                  g.FormataCampo("N", nroProcAdm, 20, "nroProcAdm"),
                                  g.FormataCampo("N", nroContratoSeq, 3, "nroContratoSeq"),
                                  g.FormataCampo("N", assunto, 2, "Assunto")});
                // The nine fields have the same widths in the same order as above, 536 positions
                // in either branch, so everything after them keeps its place. The procurement data
                // is left out because record 13 links the commitment to its contract.
                return Junta(
                    {g.FormataCampo("N", "0", 2), g.FormataCampo("N", "0", 2), g.FormataCampo("S", "", 213),
                     g.FormataCampo("S", "", 282), g.FormataCampo("N", "0", 8), g.FormataCampo("N", "0", 4),
                     g.FormataCampo("S", "", 20), g.FormataCampo("N", "0", 3), g.FormataCampo("N", "99", 2)});
            };
            // Apart from Classificacao, the declared widths of this record add up to 948, type and
            // sequence included, and those of records 11, 12 and 13 do too. When a field changes
            // width, the filler or the other records must change with it.
            TRegistroFixo(g)
                .Anexa("N", "10", 2)
                .Anexa(Classificacao(g, q))
                .Anexa(procura())
                .Anexa("N", tpEmpenho, 2, "TpEmpenho")
                .Anexa("DSBARRA", Campo(q, "DTEMPENHO"), 8, "DtEmpenho")
                .Anexa("V", g.Arredonda_ret_String(q->FieldByName("VLBRUTO").AsCurrency(), 2), 13, "VlBruto")
                .Anexa("S", Campo(q, "NOMECREDOR"), 50)
                .Anexa("N", tipoCredor, 1, "TipoCredor")
                .Anexa("N", SomenteNumeros(documento), 14, "CPFCNPJ")
                .Anexa("S", Campo(q, "ESPECIFICACAO"), 255)
                .Anexa("N", resp.first, 11, "CPFRESPEempenho")
                .Anexa(opcoes.SemFolhaNemColare ? g.FormataCampo("S", resp.second, 50)
                                                : Junta({g.FormataCampo("S", resp.second, 35),
                                                         g.FormataCampo("N", idFolha, 15, "idFolha")}))
                .Anexa(Sequencia(g))
                .Grava();

            // f. source of funds
            for (FiltraLinhas(fontes, pkemp); !fontes->Eof(); fontes->Next()) {
                // The callback supplied by the caller decides whether the group is known. A
                // refusal is only logged, and the source record below is written with the row's
                // data.
                if (!verificaGrupoVinculo(Campo(fontes, "VINGRUPO")))
                    g.GravaLog(
                        QStringLiteral("M.EMP.0004"),
                        QStringLiteral("Destinação da Fonte de Recurso (Grupo Código de Aplicação) Inválido"),
                        QStringLiteral("E"), g.Arq,
                        QStringLiteral("O Código da Destinação da Fonte de Recurso (Vingrupo) não existe na "
                                       "tabela do ZUV"),
                        QStringLiteral("Entre no Vazadu Zorodi > Despesa > 1 - Empenho e informe um Grupo do "
                                       "Código de Aplicação válido  para o Empenho ") +
                            nroEmpenho,
                        g.Seq);
                // Kept on g rather than in a local, so after the loop g still holds the source of
                // the last row written.
                g.codFontRecursos = FonteDaLinha(fontes, opcoes.FonteComoGravada);
                TRegistroFixo(g)
                    .Anexa("N", "11", 2)
                    .Anexa(Classificacao(g, fontes))
                    .Anexa("N", g.codFontRecursos, 6, "fonte")
                    .Anexa("V", g.Arredonda_ret_String(fontes->FieldByName("VLREMP").AsCurrency(), 2), 13,
                           "VlrEmp")
                    .Anexa("S", QString(), 921)
                    .Anexa(Sequencia(g))
                    .Grava();
            }
            // g. public work
            FiltraLinhas(obras, pkemp);
            // ELEMENTODESPESA joins category, group, modality, element and sub-element. In
            // "44905101" position 4 gives element "51" and position 6 gives sub "01". The element
            // only steers the checks: works linked to a commitment of another element are written
            // as well.
            if (Campo(q, "ELEMENTODESPESA").mid(4, 2) == u"51") {
                if (obras->Eof())
                    g.GravaLog(
                        QStringLiteral("M.EMP.0005"), QStringLiteral("Obra Inválida"), QStringLiteral("E"),
                        g.Arq,
                        QStringLiteral(
                            "Não foi informado o código da Obra quando o Elemento de despesa é igual a "
                            "51"),
                        QStringLiteral(
                            "Entre no Vazadu Zorodi > Despesa > 1 - Empenho e informe o n.º da Obra "
                            "para o Empenho ") +
                            nroEmpenho,
                        g.Seq);
                else if (!opcoes.SemRegistroContrato && Campo(obras, "CODUNIOBRA").trimmed().isEmpty())
                    g.GravaLog(QStringLiteral("M.EMP.0006"), QStringLiteral("Obra sem Unidade Executora"),
                               QStringLiteral("E"), g.Arq,
                               QStringLiteral("Não foi informado o código da Unidade Executora da Obra."),
                               QStringLiteral(
                                   "Entre no Vazadu Zorodi > Cadastros Auxiliares > 15 - Cadastro de Obras e "
                                   "informe a Unidade Executora da Obra nº ") +
                                   Campo(obras, "CODOBRA"),
                               g.Seq);
            }
            // Continues from the row where the filter left the cursor; the checks above only read
            // that row, so no First is needed.
            for (; !obras->Eof(); obras->Next())
                TRegistroFixo(g)
                    .Anexa("N", "12", 2)
                    .Anexa(Classificacao(g, obras))
                    .Anexa("N", Campo(obras, "CODUNIOBRA"), 2, "CodUniObra")
                    .Anexa("N", Campo(obras, "CODOBRA"), 4, "codobra")
                    .Anexa("N", Campo(obras, "ANOOBRA"), 4, "anoobra")
                    .Anexa("V", g.Arredonda_ret_String(obras->FieldByName("VLREMPENHO").AsCurrency(), 2), 13,
                           "vlrempenho")
                    .Anexa("S", QString(), 917)
                    .Anexa(Sequencia(g))
                    .Grava();
            // h. contract links
            for (contratos->First(); !opcoes.SemRegistroContrato && !contratos->Eof(); contratos->Next()) {
                const QString contrato = Campo(contratos, "NROCONTRATO_QUVA");
                // Can happen when the options take the unit from the contract alone and it has
                // none. The message code and the way the contract is named follow the options,
                // while the record is written anyway with the unit as it is.
                if (TextoEmBranco(Campo(contratos, "CODUNIDADECONTRATO")))
                    g.GravaLog(opcoes.SemFolhaNemColare ? QStringLiteral("M.EMP.0007")
                                                        : QStringLiteral("M.EMP"),
                               QStringLiteral("Campo Unidade do Contrato Inválido"), QStringLiteral("E"),
                               g.Arq, QStringLiteral("Campo \"Unidade do Contrato\" não pode ser vazio"),
                               QStringLiteral(
                                   "Entre no Vazadu Zorodi > Cadastros Auxiliares > 11 - Contratos e informe "
                                   "a Unidade para o contrato ") +
                                   (opcoes.AvisoPeloNumeroDoContrato ? Campo(contratos, "NROCONTRATO") : contrato),
                               g.Seq);
                // Two readings of the element are used from here on. el and sub, cut from the
                // joined code, decide whether an id is demanded; el8 and sub8, from the separate
                // trimmed columns, decide whether an id is written.
                const QString el = Campo(contratos, "ELEMENTODESPESA").mid(4, 2);
                const QString sub = Campo(contratos, "ELEMENTODESPESA").mid(6, 2);
                const QString el8 = Texto(*contratos, "ELEMENTO"), sub8 = Texto(*contratos, "DESDOBRO");
                const bool contratado = ElementoContratado(el8, sub8, true);
                // a commitment's id of blanks is none: the order's comes next
                QString id = Campo(contratos, "SEQTCE");
                // The ids are tried from the most specific on: the contract's SEQTCE, then the
                // commitment's own, then that of the order. With an empty SEQTCE, an order id is
                // used only if the commitment's is blank and the option does not rule orders out.
                if (id.isEmpty() && !Texto(*contratos, "COD_TCE_EMP").isEmpty())
                    id = Campo(contratos, "COD_TCE_EMP");
                if (id.isEmpty() && !opcoes.ColareSemPedidoEmTodoContratado)
                    id = Campo(contratos, "COD_TCE_PED");
                // An element outside the contracted ones gets an empty id even if one was found
                // above, for instance because the commitment has a contract.
                const QString idColare = contratado ? id : QString();
                const Currency anulado = contratos->FieldByName("ANULADO_MES").AsCurrency();
                // True when the annulments of the month add up to exactly the commitment's value:
                // 600 and 400 against 1000 is a full annulment, 600 alone is not. Such a
                // commitment is not asked for an id, but its record 13 is still written.
                const bool anuladoTotal =
                    !contratos->FieldByName("ANULADO_MES").IsNull() &&
                    anulado == contratos->FieldByName("VLRASSOCIADOCONTRATO").AsCurrency();
                static const QStringList kExigeId{"30", "32", "33", "34", "35", "36", "37",
                                                  "38", "39", "40", "51", "52", "61", "62"};
                // The option widens the demand to every contracted element, so 43, 45 and 36 with
                // 66 then need an id. Without it, 43 and 45 are not in the list and 36 with 66 is
                // exempt. The pairs 39 with 36 and 39 with 66 are exempt both ways.
                const bool exigeId = opcoes.ColareSemPedidoEmTodoContratado
                                         ? ElementoContratado(el, sub, true)
                                         : kExigeId.contains(el) &&
                                               !(el == u"36" && QStringList{"07", "45", "46", "66"}.contains(sub)) &&
                                               !(el == u"39" && QStringList{"36", "66"}.contains(sub));
                if (!opcoes.SemFolhaNemColare && Campo(contratos, "TIPOAJUSTE") == u"1" && !anuladoTotal &&
                    exigeId && idColare.trimmed().isEmpty())
                    g.GravaLog(
                        QStringLiteral("M.EMP00007"), QStringLiteral("Campo \"idColare\" inválido"),
                        QStringLiteral("E"), g.Arq,
                        QStringLiteral("O ID COLARE ") + idColare +
                            QStringLiteral(
                                " informado não é válido por algum dos seguintes motivos: não existe "
                                "OU pertence a outro município OU não se refere a um envio de Contrato "
                                "ou de Aditivo do Sistema COLARE. Para o elemento de despesa ") +
                            el +
                            QStringLiteral(" é obrigatório informar um ID válido de Contrato ou de Aditivo "
                                           "enviado no Sistema COLARE."),
                        QStringLiteral("Verifique se o ") +
                            (contrato.trimmed().isEmpty() ? QStringLiteral("empenho ") + nroEmpenho
                                                          : QStringLiteral("contrato ") + contrato) +
                            QStringLiteral(" foi enviado ao COLARE!"),
                        g.Seq);
                // The id and its filler, 15 and 885, take the same 900 positions as the single
                // filler used when the layout has no id, so both layouts give records of equal
                // length.
                TRegistroFixo(g)
                    .Anexa("N", "13", 2)
                    .Anexa(Classificacao(g, contratos))
                    .Anexa("N", Campo(contratos, "CODUNIDADECONTRATO"), 2, "codUnidadeContrato")
                    .Anexa("N", Campo(contratos, "NROCONTRATO"), 20, "nroContrato")
                    .Anexa("N", Campo(contratos, "ANOCONTRATO"), 4, "anoContrato")
                    .Anexa("N", Campo(contratos, "TIPOAJUSTE"), 1, "TipoAjuste")
                    .Anexa("V",
                           g.Arredonda_ret_String(contratos->FieldByName("VLRASSOCIADOCONTRATO").AsCurrency(),
                                                  2),
                           13, "vlrAssociadoContrato")
                    .Anexa(opcoes.SemFolhaNemColare
                               ? g.FormataCampo("S", QString(), 900)
                               : Junta({g.FormataCampo("N", idColare, 15, "IDCOLARE_CONTRATO"),
                                        g.FormataCampo("S", QString(), 885)}))
                    .Anexa(Sequencia(g))
                    .Grava();
            }
        }
        // Placed after the loop because BuscaIdsFolha may be called for any commitment of the
        // month.
        g.FechaConsultasFolha();
        // This number goes with the record layout: it is 23 above the 948 positions counted
        // without Classificacao, just as 341 is 23 above 318 in the ANL file. It has to follow any
        // change of the record length.
        g.FechaArquivo(971);
    });
}

void GeraMensalANL(TDmArqsBase &g, const QString &mes) {
    GeraMensalANL(g, mes, TOpcoesEmpenhos());
}

// Same plan as the EMP writer: one master, three details filtered by PKEMP, records 10 to 13. The
// PKEMP used here is that of the annulment row A, not of the commitment G, so each annulment gets
// its own details even when several fall on the same commitment.
void GeraMensalANL(TDmArqsBase &g, const QString &mes, const TOpcoesEmpenhos &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("ANL"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        // An annulment is a negative row naming the commitment it annuls (G), one of the reported kinds in
        // the annulment's own database.
        const QString classificacao =
            kClassificacao + QString(QStringLiteral("G.NEMPG AS NROEMPENHO, A.DATAE AS DTANULACAO, "));
        // Being an inner join, this drops an annulment whose commitment is not found in the same
        // database. It also makes G available to every query for the original number, date and
        // value.
        const QString juncao =
            kJuncao + QStringLiteral("JOIN DESPES G ON G.PKEMP = A.PKEMPA AND G.DB = A.DB ");
        // The kind is checked on the annulled commitment through the subselect; the TPEM of the
        // annulment row itself is not tested. VADEM < 0 is the counterpart of the > 0 in the EMP
        // filter, so a row can never be in both files.
        const QString filtro =
            QStringLiteral("WHERE B.EXTRA = 'N' AND B.EMPRESA IN (%1) AND "
                           "EXTRACT(MONTH FROM A.DATAE) = :MES AND A.PKEMPA IN (SELECT Z.PKEMP "
                           "FROM DESPES Z WHERE Z.DB = A.DB AND Z.TPEM IN ('OR', 'GL', 'ES', 'AD')) AND "
                           "A.VADEM < 0 ")
                .arg(ents);
        // Annulments are stored as negative values and reported as positive ones, hence the factor
        // -1: -250 goes out as 250. The order is part of the logic, since the numbering in the
        // loop only compares each row with the one before it.
        AbreConsultaParams(
            g,
            QStringLiteral("SELECT ") + classificacao +
                QStringLiteral("G.DATAE AS DATAEMPENHO, G.VADEM AS VLRORIGINAL, A.VADEM * -1 AS VLRANULACAO, "
                               "F.NOME AS NOMECREDOR, F.ESTRANGEIRO, F.CODTIP, F.ESTRANGEIRO_DOC, F.INSMF, "
                               "A.PRODU AS ESPECIFICACAO ") +
                juncao + QStringLiteral("JOIN DESFOR F ON F.CODIF = A.CODIF ") + filtro +
                QStringLiteral("ORDER BY A.DATAE, C.CODAUDESP, D.CODAUDESP, A.NEMPG, A.PKEMP"),
            p);
        TFDQuery *fontes = g.CdsSql2, *obras = g.CdsSql3, *contratos = g.CdsSql4;
        const TLimpaFiltro l2(fontes), l3(obras), l4(contratos);
        // Each source row carries two values: the original one of the commitment from G and the
        // annulled one from A with its sign turned.
        AbreDetalhe(fontes,
                    QStringLiteral("SELECT ") + classificacao +
                        QStringLiteral("B.FONGRUPO, B.FONCODIGO, A.VINGRUPO, G.VADEM AS VLEMPFONTE, "
                                       "A.VADEM * -1 AS VLANULACAOFONTE ") +
                        juncao + filtro,
                    p);
        // the works detail takes the annulment row's own number
        AbreDetalhe(
            obras,
            QStringLiteral("SELECT ") +
                QString(classificacao)
                    .replace(QStringLiteral("G.NEMPG AS NROEMPENHO"),
                             QStringLiteral("A.NEMPG AS NROEMPENHO")) +
                QStringLiteral("U.CODAUDESP AS CODUNIDADEOBRA, E.NUMERO AS CODOBRA, E.ANO AS ANOOBRA, "
                               "A.VADEM * -1 AS VLANULACAOOBRA ") +
                juncao +
                QStringLiteral("JOIN CADOBRA E ON E.NUMERO = A.CODOBRA AND E.DB = A.DB "
                               "LEFT JOIN TABUNIDADE U ON U.CODLO = E.CODLO ") +
                filtro,
            p);
        // The year falls back to the date of the commitment, not of the annulment. The contract is
        // normally the commitment's, with the annulment's own as a substitute; with either of the
        // two options only the annulment row's CONTRATO is used. The condition on G.TPEM comes on
        // top of the common filter, so 'AD' needs its option here as well.
        AbreDetalhe(
            contratos,
            QStringLiteral("SELECT ") + classificacao +
                QStringLiteral(
                    "%1 AS CODUNIDADECONTRATO, "
                    "COALESCE(E.CONTRATONUM, SUBSTRING(E.CODIGO FROM 1 FOR 4), '00') AS NROCONTRATO, "
                    "%2 AS ANOCONTRATO, "
                    "'1' AS TIPOAJUSTE, A.VADEM * -1 AS VLANULACAOCONTRATO, E.CODIGO AS CODIGOCONTRATO, "
                    "E.FUNDLEGAL, G.ELEMENTO AS ELEMENTOEMPENHO, G.DESDOBRO AS DESDOBROEMPENHO ")
                    .arg(SoDadosDoContrato(opcoes) ? QStringLiteral("U.CODAUDESP")
                                                   : QStringLiteral("COALESCE(U.CODAUDESP, D.CODAUDESP)"),
                         SoDadosDoContrato(opcoes)
                             ? QStringLiteral("E.ANO")
                             : QStringLiteral(
                                   "COALESCE(E.ANO, CAST(EXTRACT(YEAR FROM G.DATAE) AS VARCHAR(4)))")) +
                juncao +
                QStringLiteral("LEFT JOIN CONTRATOS E ON E.CODIGO = %1 AND E.DB = A.DB "
                               "LEFT JOIN TABUNIDADE U ON U.CODLO = E.CODLOCO ")
                    .arg(opcoes.ContratoComFundamento || opcoes.SoContratoDoEmpenho
                             ? QStringLiteral("A.CONTRATO")
                             : QStringLiteral("COALESCE(G.CONTRATO, A.CONTRATO)")) +
                filtro + QStringLiteral("AND G.TPEM IN ") + TiposContratados(opcoes),
            p);
        auto vinculavel = [&opcoes](TClientDataSet &d) {
            // The same sequence of decisions as in the EMP writer, with the contract code tested
            // as trimmed text, so a code of blanks counts as none.
            if (opcoes.SoContratoDoEmpenho)
                return !Texto(d, "CODIGOCONTRATO").isEmpty();
            if (opcoes.ContratoComFundamento)
                return ContratoComFundamento(d, "CODIGOCONTRATO");
            if (!FundamentoAplicavel(d))
                return false;
            if (!Texto(d, "CODIGOCONTRATO").isEmpty())
                return true;
            // The element is that of the annulled commitment. With the flag false, 39 with 36 is
            // accepted here without a contract, while the EMP writer refuses that pair.
            return ElementoContratado(Texto(d, "ELEMENTOEMPENHO"), Texto(d, "DESDOBROEMPENHO"), false);
        };

        // Starts empty, which no real key can equal because each key contains its separators, so
        // the first row always gets number 1.
        QString chaveAnterior;
        int numero = 0;
        // Holds numero by reference and reads it when called. The detail records written after a
        // record 10 therefore repeat its annulment number, provided numero is updated before the
        // first call of each turn.
        auto inicio = [&](const char *tipo, TClientDataSet *d) {
            return Junta({g.FormataCampo("N", QLatin1String(tipo), 2), Classificacao(g, d),
                          g.FormataCampo("DSBARRA", Campo(d, "DTANULACAO"), 8, "dtAnulacao"),
                          g.FormataCampo("N", QString::number(numero), 3, "nroAnulacao")});
        };
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            // numbered within one day, commitment, entity and unit
            const QString chave = Campo(q, "DTANULACAO") + u'|' + Campo(q, "NROEMPENHO") + u'|' +
                                  Campo(q, "CODORGAO") + u'|' + Campo(q, "CODUNIDADE");
            // Two annulments of one commitment on the same day get 1 and 2; the next row with
            // another day, commitment, entity or unit starts again at 1.
            numero = chave == chaveAnterior ? numero + 1 : 1;
            chaveAnterior = chave;
            const QString tc = TipoCredor(Campo(q, "ESTRANGEIRO"), Campo(q, "CODTIP"));
            const QString documento =
                Campo(q, "ESTRANGEIRO").trimmed() == u"S" ? Campo(q, "ESTRANGEIRO_DOC") : Campo(q, "INSMF");
            // Apart from Classificacao, the four kinds of record in this file each declare 318
            // positions, type, date, number and sequence included. The fillers of 267, 276 and 259
            // below make up the difference to this one.
            TRegistroFixo(g)
                .Anexa(inicio("10", q))
                .Anexa("DSBARRA", Campo(q, "DATAEMPENHO"), 8, "DataEmpenho")
                .Anexa("V", Campo(q, "VLRORIGINAL"), 13, "VlrOriginal")
                .Anexa("V", Campo(q, "VLRANULACAO"), 13, "VlrAnulacao")
                .Anexa("S", Campo(q, "NOMECREDOR"), 50)
                .Anexa("N", tc, 1, "TipoCredor")
                .Anexa("N", documento, 14, "CPFCNPJ")
                .Anexa("S", Campo(q, "ESPECIFICACAO"), 200)
                .Anexa(Sequencia(g))
                .Grava();
            const QString pkemp = Campo(q, "PKEMP");
            for (FiltraLinhas(fontes, pkemp); !fontes->Eof(); fontes->Next()) {
                g.codFontRecursos = FonteDaLinha(fontes, opcoes.FonteComoGravada);
                TRegistroFixo(g)
                    .Anexa(inicio("11", fontes))
                    .Anexa("N", g.codFontRecursos, 6, "fonte")
                    .Anexa("V", Campo(fontes, "VLEMPFONTE"), 13, "vlEmpFonte")
                    .Anexa("V", Campo(fontes, "VLANULACAOFONTE"), 13, "vlAnulacaoFonte")
                    .Anexa("S", QString(), 267)
                    .Anexa(Sequencia(g))
                    .Grava();
            }
            // No element check here: a work is reported whenever the annulment row itself names a
            // registered one, and one without a unit goes out with that field empty.
            for (FiltraLinhas(obras, pkemp); !obras->Eof(); obras->Next())
                TRegistroFixo(g)
                    .Anexa(inicio("12", obras))
                    .Anexa("N", Campo(obras, "CODUNIDADEOBRA"), 2, "CodUnidadeObra")
                    .Anexa("N", Campo(obras, "CODOBRA"), 4, "CodObra")
                    .Anexa("N", Campo(obras, "ANOOBRA"), 4, "AnoObra")
                    .Anexa("V", Campo(obras, "VLANULACAOOBRA"), 13, "vlAnulacaoObra")
                    .Anexa("S", QString(), 276)
                    .Anexa(Sequencia(g))
                    .Grava();
            // Only vinculavel decides whether these records appear; SemRegistroContrato, which
            // suppresses them in the EMP writer, is not consulted here.
            for (FiltraLinhas(contratos, pkemp, vinculavel); !contratos->Eof(); contratos->Next())
                TRegistroFixo(g)
                    .Anexa(inicio("13", contratos))
                    .Anexa("N", Campo(contratos, "CODUNIDADECONTRATO"), 2, "CodUnidadeContrato")
                    .Anexa("N", Campo(contratos, "NROCONTRATO"), 20, "NroContrato")
                    .Anexa("N", Campo(contratos, "ANOCONTRATO"), 4, "AnoContrato")
                    .Anexa("N", Campo(contratos, "TIPOAJUSTE"), 1, "TipoAjuste")
                    .Anexa("V", Campo(contratos, "VLANULACAOCONTRATO"), 13, "vlAnulacaoContrato")
                    .Anexa("S", QString(), 259)
                    .Anexa(Sequencia(g))
                    .Grava();
        }
        g.FechaArquivo(341);
    });
}
