/*
 * Lists contract amendments and apostilles for sending, resending and lookup by id, and builds the
 * JSON body of one of them. The two kinds sit in separate tables but are read through the same
 * SQL, so the helpers take an `apostila` flag and every list is a union of two branches. For one
 * row, Montar settles the current kind through ChaveRegistro, reads the term, sends its documents
 * and then fills the body, with the supplier part from Contratado and, in some cases, the contract
 * part from ContratoOriginal. TipoAtual decides table, filters and document title along the way,
 * so ChaveRegistro has to run first.
 */
#include "court/layouts/DMContratoAditivo.h"

#include "court/layouts/ContratoInicialSql.h"

#include <cstdlib>

namespace {

using namespace jsoncolare;

// Envio holds terms with a blank CODTCE. Reenvio holds those with a CODTCE and the flag S. Both
// stop at the chosen month, while NaoHomologados picks by id among the sent ones, whatever their
// month.
enum class TLista { Envio, Reenvio, NaoHomologados };

const QString kBr = QStringLiteral("\r\n");

// Trims and ignores case, so a padded or lower-case TIPO still counts. Any other text, blank
// included, is taken as an amendment.
bool Apostila(const QString &tipo) {
    return tipo.trimmed().compare(TDMContratoAditivo::kApostilamento, Qt::CaseInsensitive) == 0;
}

// Table and filters must be chosen from the same flag: TIPO_TCE is read only from
// CONTRATOSADITAMENTO, never from the apostilles' table.
QString Tabela(bool apostila) {
    return apostila ? QStringLiteral("CONTRATOSAPOSTILAMENTO") : QStringLiteral("CONTRATOSADITAMENTO");
}

// One branch of a list: the amendments or the apostilles (alias T).
QString Ramo(bool apostila, TLista lista, const QString &ids = {}) {
    // Both branches must give the same columns in the same order and types, as they are joined by
    // UNION and sorted by position; that is why TIPO is cast to 13 characters, the length of
    // APOSTILAMENTO, in both. NUMERO_CONTRATO glues the first four characters of the contract to
    // the first five of the term: 0012/20 and 00001/20 give 001200001. NUMLIC may stay null only
    // when both the term and the contract date from 2019 on; otherwise a missing process becomes
    // -1.
    QString sql =
        QStringLiteral("SELECT ") +
        TDMLayoutContrato::ColunasIniciais(lista == TLista::NaoHomologados, QStringLiteral("T")) +
        QStringLiteral(
            "CAST(SUBSTRING(T.CONTRATO FROM 1 FOR 4) || SUBSTRING(T.TERMO FROM 1 FOR 5) AS VARCHAR(15)) AS "
            "NUMERO_CONTRATO, CAST(T.TERMO AS VARCHAR(8)) AS TERMO, "
            "CAST(EXTRACT(MONTH FROM T.DTLAN) AS SMALLINT) AS MES, "
            "CAST(LPAD(EXTRACT(YEAR FROM T.DTLAN), 4, '0') AS VARCHAR(10)) AS ANO, T.DATAABERTURA, "
            "CON.CODIF, "
            "CAST(SUBSTRING(F.NOME FROM 1 FOR 50) AS VARCHAR(50)) AS CONTRATADONOME, "
            "CAST(SUBSTRING(F.INSMF FROM 1 FOR 18) AS VARCHAR(18)) AS CPFCNPJ, "
            "CAST(SUBSTRING(CON.OBJETO FROM 1 FOR 60) AS VARCHAR(60)) AS OBJETO, "
            "CASE WHEN EXTRACT(YEAR FROM T.DTLAN) >= 2019 AND COALESCE(CON.ANO, '') >= '2019' "
            "THEN LIC.NUMLIC ELSE COALESCE(LIC.NUMLIC, -1) END AS NUMLIC, T.DTLAN, ") +
        (apostila ? QStringLiteral("CAST('APOSTILAMENTO' AS VARCHAR(13)) AS TIPO ")
                  : QStringLiteral("CAST('ADITIVO' AS VARCHAR(13)) AS TIPO ")) +
        QStringLiteral("FROM %1 T ").arg(Tabela(apostila)) +
        TDMLayoutContrato::JuncoesContrato(QStringLiteral("T")) +
        // The termination term belongs to the termination layout.
        QStringLiteral("WHERE T.DB = :DB AND CON.SEQTCE IS NOT NULL AND TRIM(T.TERMO) <> '00000/00' ");
    // The lists split on CODTCE, the court id: blank or null means not sent yet. A term with an id
    // but another ENVIOU_TCE than S falls in none of the lists.
    if (lista == TLista::Envio)
        sql += QStringLiteral("AND TRIM(COALESCE(T.CODTCE, '')) = '' ");
    else
        sql += QStringLiteral("AND TRIM(COALESCE(T.CODTCE, '')) <> '' AND UPPER(TRIM(T.ENVIOU_TCE)) = 'S' ");
    // The ids go into the SQL as text, so `ids` must bring its own parentheses and quoting. The
    // other two lists need the ANOMES parameter instead, a year and month as one number: March
    // 2020 is 202003, so comparing numbers compares months across years.
    if (lista == TLista::NaoHomologados)
        sql += QStringLiteral("AND T.CODTCE IN ") + ids + QLatin1Char(' ');
    else
        sql +=
            QStringLiteral("AND EXTRACT(YEAR FROM T.DTLAN) * 100 + EXTRACT(MONTH FROM T.DTLAN) <= :ANOMES ");
    // Only amendments have this column to filter. A null TIPO_TCE does not pass the comparison
    // either, so such a term is not listed.
    if (!apostila)
        sql += QStringLiteral("AND T.TIPO_TCE <> 11 ");
    // The text ends in a space, so that UNION or ORDER BY can be appended directly.
    return sql;
}

// Order of the lists: ANO descending, CONTRATO, TERMO (and TIPO), by position after the tick columns.
QString Ordem(TLista lista) {
    // Number of tick columns placed before the data. Adding or moving a column in Ramo or in
    // ColunasIniciais shifts the positions used below.
    const int m = lista == TLista::NaoHomologados ? 4 : 1;
    // Without ticks ANO is column 10, CONTRATO 6 and TERMO 8. The sending list has one tick and
    // gets ORDER BY 11 DESC, 7, 9; the list of unhomologated terms has four and gets 14 DESC, 10,
    // 12.
    QString o = QStringLiteral("ORDER BY %1 DESC, %2, %3").arg(10 + m).arg(6 + m).arg(8 + m);
    // TIPO, column 18 before the tick is counted, settles the order of an amendment and an
    // apostille with the same contract and term.
    if (lista == TLista::Envio)
        o += QStringLiteral(", %1").arg(18 + m);
    return o;
}

// The rules of codTipoAditivo, the first that holds wins.
struct TRegraTipoAditivo {
    QStringList TiposTce;  // TIPO_TCE as text; empty: the rule reads the history
    const char *Historico; // with TiposTce empty
    int SinalValor;        // with the history: -1, 0, 1, or 2 for any value
    int Codigo;
    bool So2020;
};

// The order matters. TIPO_TCE 10, 7, 8 and 9 decide before the history is looked at, while
// TIPO_TCE 1 decides only when no history rule has matched: with ACRÉSCIMO in the history it gives
// 4, and 12 otherwise. The three rules for PRORROGAÇÃO cover zero, positive and negative values,
// so that history always finds a code.
const TRegraTipoAditivo kRegrasTipoAditivo[] = {
    {{QStringLiteral("50")}, nullptr, 2, 11, true},
    {{QStringLiteral("10")}, nullptr, 2, 1, false},
    {{QStringLiteral("7"), QStringLiteral("8")}, nullptr, 2, 2, false},
    {{QStringLiteral("9")}, nullptr, 2, 3, false},
    {{}, "ACRÉSCIMO", 2, 4, false},
    {{}, "DIMINUIÇÃO", 2, 5, false},
    {{}, "PRORROGAÇÃO", 0, 7, false},
    {{}, "PRORROGAÇÃO", 1, 8, false},
    {{}, "PRORROGAÇÃO", -1, 9, false},
    {{QStringLiteral("1")}, nullptr, 2, 12, true},
};

// Zero is tested on the Currency itself, and the conversion to double serves only to tell the
// side. The result uses the same -1, 0 and 1 as SinalValor.
int Sinal(const Currency &c) {
    return c.IsZero() ? 0 : (c.ToDouble() > 0 ? 1 : -1);
}

TTextosLayout TextosAditivo() {
    TTextosLayout t = TDMLayoutContrato::TextosTermo(
        {QStringLiteral("Contrato Aditivo"), QStringLiteral("CONTRATO_ADT"), QStringLiteral("o aditivo"),
         QStringLiteral("o contrato"), QStringLiteral("o Aditivo"),
         QStringLiteral("O PDF de Homologação não está vinculado ao Termo Aditivo do Contrato!")});
    t.SolucaoNoErroEnvio = true;
    return t;
}

} // namespace

TDMContratoAditivo::TDMContratoAditivo(QObject *parent, TContextoLayoutColare contexto)
    : TDMLayoutContrato(parent, std::move(contexto), TextosAditivo()) {}

std::optional<int> TDMContratoAditivo::CodTipoAditivo(const QString &tipoTce, const QString &tipoHist,
                                                      const Currency &valor, bool de2020) {
    // A term of type 8 gives 2 whatever its history and value. A term whose type has no rule, with
    // history PRORROGAÇÃO and value -150.00, skips the first two PRORROGAÇÃO rules and gives 9.
    for (const TRegraTipoAditivo &r : kRegrasTipoAditivo) {
        if (r.So2020 && !de2020)
            continue;
        // A rule reads either the type or the history, never both; Historico is null in the rules
        // with types, so it must not be touched there.
        if (!r.TiposTce.isEmpty()) {
            if (r.TiposTce.contains(tipoTce, Qt::CaseInsensitive))
                return r.Codigo;
        } else if (Igual(tipoHist, r.Historico) && (r.SinalValor == 2 || r.SinalValor == Sinal(valor))) {
            return r.Codigo;
        }
    }
    // No code is a normal outcome that the caller has to handle; Montar turns it into an error for
    // the user.
    return std::nullopt;
}

QString TDMContratoAditivo::SqlVisualizaEnvio() const {
    // UNION ALL keeps every row of both branches. The ORDER BY comes once, after the last branch,
    // and sorts the whole union.
    return Ramo(false, TLista::Envio) + QStringLiteral("UNION ALL ") + Ramo(true, TLista::Envio) +
           Ordem(TLista::Envio);
}

QString TDMContratoAditivo::SqlVisualizaReenvio() const {
    // The branches cannot share a row, since TIPO differs; UNION here drops rows repeated within a
    // branch.
    return Ramo(false, TLista::Reenvio) + QStringLiteral("UNION ") + Ramo(true, TLista::Reenvio) +
           Ordem(TLista::Reenvio);
}

QString TDMContratoAditivo::SqlVisualizaNaoHomologados(const QString &listaIds) const {
    // Both branches get the full id list, as the ids alone do not say which table they belong to.
    return Ramo(false, TLista::NaoHomologados, listaIds) + QStringLiteral("UNION ") +
           Ramo(true, TLista::NaoHomologados, listaIds) + Ordem(TLista::NaoHomologados);
}

QString TDMContratoAditivo::RotuloRegistro(TClientDataSet &ds) const {
    // TIPO is added because an amendment and an apostille may carry the same contract and term
    // numbers.
    return TDMLayoutContrato::RotuloRegistro(ds) +
           ds.FieldByName(QStringLiteral("TIPO")).AsString().trimmed() + QStringLiteral(".");
}

QString TDMContratoAditivo::TabelaTermo(TClientDataSet &ds) const {
    // Takes the kind from the given row rather than from TipoAtual, so it does not depend on which
    // record was last built.
    return Tabela(Apostila(ds.FieldByName(QStringLiteral("TIPO")).AsString()));
}

QString TDMContratoAditivo::TituloDocumentos(bool de2020) const {
    // Before 2020 the documents are looked up with an empty title for both kinds. From 2020 the
    // title separates them, and it has to be the same when documents are sent and when their ids
    // are read.
    if (!de2020)
        return {};
    if (Apostila(TipoAtual()))
        return QStringLiteral("APOST");
    if (TipoAtual().compare(kAditivo, Qt::CaseInsensitive) == 0)
        return QStringLiteral("ADIT");
    return {};
}

// ---------------------------------------------------------------- the body

void TDMContratoAditivo::EnviarDocumentosTermo(TFDQuery &termo, bool de2020) {
    // The trimmed contract and term are the key of every lookup below; Montar trims them the same
    // way when it asks for the ids.
    const QString contrato = Texto(termo, "CONTRATO").trimmed();
    const QString numero = Texto(termo, "TERMO").trimmed();
    const QString titulo = TituloDocumentos(de2020);
    // Kind 22 is the term's own document, and Montar reads its id with this same number and title.
    auto doc = DocumentosContrato(contrato, 22, numero, titulo);
    // The file name is built from the row `doc` stands on when the callback runs, with the slashes
    // taken out of key and term by SemBarra.
    EnviarDocumentosContrato(*doc, true, [&](int) {
        return QStringLiteral("ADITIVO_") + SemBarra(Texto(*doc, "CHAVE")) + QLatin1Char('_') +
               SemBarra(Texto(*doc, "TERMO")) + QStringLiteral(".PDF");
    });
    // Kind 18 is the publications' document. Here the callback also gets a row number and puts it
    // in the name, so that two publications of one term do not end up with the same file name.
    auto pub = DocumentosContrato(contrato, 18, numero, titulo);
    EnviarDocumentosContrato(*pub, false, [&](int linha) {
        return QStringLiteral("PUBLICACAO_n%1_").arg(linha) + SemBarra(Texto(*pub, "CHAVE")) +
               QLatin1Char('_') + SemBarra(Texto(*pub, "TERMO")) + QStringLiteral(".PDF");
    });
    const QVariantMap chave{{QStringLiteral("CONTRATO"), contrato}, {QStringLiteral("TERMO"), numero}};
    // The condition uses the alias D for the commitments' table, and its two parameters are the
    // ones in `chave`.
    const QString doTermo = QStringLiteral("D.CONTRATO = :CONTRATO AND D.TERMO = :TERMO");
    // Before 2020 both kinds of term send their positive commitments and no annulments.
    if (!de2020) {
        EnviarPDFsEmpenhosContrato(QStringLiteral("D.VADEM > 0 AND ") + doTermo, chave);
        return;
    }
    // From 2020 only amendments send commitments, the positive ones first and then the negative
    // ones, which are the annulments. An apostille sends none.
    if (TipoAtual() == kAditivo) {
        EnviarPDFsEmpenhosContrato(QStringLiteral("D.VADEM > 0 AND ") + doTermo, chave);
        EnviarPDFsEmpenhosContrato(QStringLiteral("D.VADEM < 0 AND ") + doTermo, chave);
    }
}

QString TDMContratoAditivo::Montar(TClientDataSet &ds, bool de2020, const QString &TipoEnvio,
                                   const QString &Motivo) {
    // TipoAtual is read on the next line and again in TituloDocumentos, EnviarDocumentosTermo and
    // Contratado, so this call must stay first.
    ChaveRegistro(ds); // the kind in hand: table, documents
    const bool apostila = Apostila(TipoAtual());
    const QString contrato = Texto(ds, "CONTRATO").trimmed();
    const QString numero = Texto(ds, "TERMO").trimmed();
    const QString registro = QStringLiteral("Contrato - Termo: ") + contrato + QStringLiteral(" - ") + numero;
    // Contract, term and DTLAN together identify the term. DB is not in this map, nor in the
    // others of this class, so supplying it is left to Abrir.
    const QVariantMap params{{QStringLiteral("CONTRATO"), contrato},
                             {QStringLiteral("TERMO"), numero},
                             {QStringLiteral("DTLAN"), ds.FieldByName(QStringLiteral("DTLAN")).AsDate()}};
    // An apostille's type is fixed at 50, which CodTipoAditivo turns into 11 from 2020 on.
    // Amendments of type 50 are shut out, so that code cannot come from the wrong table. The term
    // 00012/20 splits into number 00012 and year 2020.
    auto termo = Abrir(
        QStringLiteral(
            "SELECT CON.EMPRESA, T.CONTRATO, T.TERMO, T.DTLAN, LIC.NUMLIC, CON.SEQTCE, "
            "SUBSTRING(T.TERMO FROM 1 FOR 5) AS NUMEROCONTRATO, "
            "'20' || SUBSTRING(T.TERMO FROM 7) AS ANOCONTRATO, %1 AS TIPO_TCE, T.TIPOHIST, T.VALOR, "
            "T.DATAABERTURA, T.DATAENCERRAMENTO FROM %2 T ")
                .arg(apostila ? QStringLiteral("CAST(50 AS SMALLINT)") : QStringLiteral("T.TIPO_TCE"),
                     Tabela(apostila)) +
            JuncoesContrato(QStringLiteral("T")) +
            QStringLiteral(
                "WHERE T.DB = :DB AND T.CONTRATO = :CONTRATO AND T.TERMO = :TERMO AND T.DTLAN = :DTLAN") +
            (apostila ? QString() : QStringLiteral(" AND T.TIPO_TCE <> 50")),
        params);
    // This check comes before any document goes out, so a term that cannot be built leaves nothing
    // half sent.
    if (termo->IsEmpty()) {
        // Listed but not buildable: an amendment of the apostilles' kind, or a term gone meanwhile.
        const bool tipoApostila =
            !apostila &&
            !Abrir(QStringLiteral("SELECT 1 FROM CONTRATOSADITAMENTO WHERE DB = :DB AND CONTRATO = "
                                  ":CONTRATO AND TERMO = :TERMO AND DTLAN = :DTLAN AND TIPO_TCE = 50"),
                   params)
                 ->IsEmpty();
        // The second query drops the filter on the type and looks for 50 itself, which separates a
        // wrongly typed amendment from a term that is really gone; each gets its own advice.
        if (tipoApostila)
            AdicionarErro(QStringLiteral("E"), QStringLiteral("Termo aditivo com o tipo de apostilamento."),
                          QStringLiteral("O termo aditivo ") + contrato + QStringLiteral(" - ") + numero +
                              QStringLiteral(" está cadastrado nos aditamentos com o Tipo do Termo \"50\", "
                                             "que é o tipo dos apostilamentos; ele não foi enviado."),
                          QStringLiteral("Cadastre o termo como apostilamento do contrato ou informe o tipo "
                                         "correto do termo aditivo."));
        else
            AdicionarErro(QStringLiteral("E"), QStringLiteral("Termo do contrato não encontrado."),
                          QStringLiteral("O termo ") + contrato + QStringLiteral(" - ") + numero +
                              QStringLiteral(" não foi encontrado; ele não foi enviado."),
                          QStringLiteral("Liste os registros novamente e repita o envio."));
        return {};
    }

    // Documents go before the body because the body carries their ids, asked for further down with
    // the same kinds and title.
    EnviarDocumentosTermo(*termo, de2020);

    TJson j = TJson::object();
    // Kept in a variable because the value -1 also decides, near the end, whether the contract
    // itself is described.
    const qint64 seqtce = Inteiro(*termo, "SEQTCE");
    j["idContratoOriginal"] = seqtce;
    j["numeroContrato"] = Utf8(Texto(*termo, "NUMEROCONTRATO").remove(QLatin1Char('/')));
    j["anoContrato"] = Inteiro(*termo, "ANOCONTRATO");
    const QString tipoTce = Texto(*termo, "TIPO_TCE");
    const auto codigo = CodTipoAditivo(tipoTce, Texto(*termo, "TIPOHIST"),
                                       termo->FieldByName(QStringLiteral("VALOR")).AsCurrency(), de2020);
    // A missing code does not stop the work: the field is left out, the error is recorded and the
    // rest is still built, so one run can report several problems.
    if (codigo)
        j["codTipoAditivo"] = *codigo;
    else
        AdicionarErro(QStringLiteral("E"), QStringLiteral("Tipo do Termo inválido para o Colare."),
                      QStringLiteral("O Tipo do Termo \"") + tipoTce +
                          QStringLiteral("\" é inválido para o Colare, apenas os valores ") +
                          (de2020 ? QStringLiteral(" 7, 8, 9, 10, 11 e 12 são permitidos.")
                                  : QStringLiteral(" 7, 8, 9 e 10 são permitidos.")),
                      Textos().SolucaoLeitor);
    DataObrigatoria(j, "dataFirmatura", *termo, "DTLAN", registro);
    // Codes 1 to 5 change value or quantity and carry no term. From 7 up the extra time is
    // required: 01/03/2020 to 31/03/2020 gives 30, with unit code 1. Both dates must be present,
    // otherwise both fields are left out and an error is recorded.
    if (codigo && *codigo >= 7) {
        const TField &abertura = termo->FieldByName(QStringLiteral("DATAABERTURA"));
        const TField &encerramento = termo->FieldByName(QStringLiteral("DATAENCERRAMENTO"));
        if (Data(abertura) && Data(encerramento)) {
            // The whole days between the two dates, whichever of them was entered first.
            j["prazoAdicional"] = std::abs(abertura.AsDate().daysTo(encerramento.AsDate()));
            j["codUnidadeMedidaPrazoExecucao"] = 1;
        } else {
            AdicionarErro(QStringLiteral("E"), QStringLiteral("Prazo adicional do termo sem datas."),
                          registro +
                              QStringLiteral(": a data de abertura ou a de encerramento do termo não foi "
                                             "informada; o prazo adicional não pode ser calculado."),
                          QStringLiteral("Informe as datas de abertura e de encerramento no cadastro de "
                                         "aditamentos do contrato."));
        }
    }
    const QString titulo = TituloDocumentos(de2020);
    j["idDocumentoPDF"] = Utf8(IdDocumentoContrato(contrato, 22, numero, titulo));
    TipoEnvioEMotivo(j, TipoEnvio, Motivo);

    // Read once, since all publications of the term share this document id.
    const QString idPublicacao = IdDocumentoContrato(contrato, 18, numero, titulo);
    TJson publicacoes = TJson::array();
    // CONTRATOS_PUBLICACOES holds several kinds of publication: P selects those of an apostille
    // and A those of an amendment. Without the filter, terms with equal numbers would mix.
    auto pub = Abrir(
        QStringLiteral("SELECT DTPUB, VEICPUB, DESCR FROM CONTRATOS_PUBLICACOES WHERE DB = :DB AND "
                       "CONTRATO = :CONTRATO AND TERMO = :TERMO AND UPPER(TIPO) = :TIPO ORDER BY DTPUB"),
        {{QStringLiteral("CONTRATO"), contrato},
         {QStringLiteral("TERMO"), numero},
         {QStringLiteral("TIPO"), apostila ? QStringLiteral("P") : QStringLiteral("A")}});
    for (pub->First(); !pub->Eof(); pub->Next()) {
        TJson p = TJson::object();
        DataObrigatoria(p, "dataPublicacao", *pub, "DTPUB", registro);
        // A vehicle with no matching code leaves the field out of this publication; the
        // publication itself is still listed.
        if (auto v = VeiculoPublicacao(static_cast<int>(Inteiro(*pub, "VEICPUB"))))
            p["codVeiculoPublicacao"] = *v;
        p["descricao"] = Utf8(Texto(*pub, "DESCR"));
        p["idDocumentoPDF"] = Utf8(idPublicacao);
        publicacoes.push_back(p);
    }
    // Set even when there are no publications, as an empty array.
    j["publicacao"] = publicacoes;

    // Only positive commitments that have a document enter here; annulments have their own field
    // below.
    auto emp =
        Abrir(QStringLiteral("SELECT NEMPG, DATAE, CHAVE_DOCUMENTO_PDF, VADEM FROM DESPES WHERE DB = :DB AND "
                             "DOCUMENTO IS NOT NULL AND VADEM > 0 AND CONTRATO = :CONTRATO AND "
                             "TERMO = :TERMO ORDER BY NEMPG"),
              {{QStringLiteral("CONTRATO"), contrato}, {QStringLiteral("TERMO"), numero}});
    j["empenho"] = EmpenhosComDocumento(*emp, de2020, registro);

    j["contratado"] = Contratado(*termo);
    // Only from 2020, and only for a SEQTCE of -1, does the body describe the original contract,
    // since that number points to no contract.
    if (de2020 && seqtce == -1)
        j["contratoOriginal"] = ContratoOriginal(contrato, registro);

    // The amendment's annulments that have their document id.
    if (de2020)
        j["anulacaoEmpenho"] = AnulacoesTermo(contrato, numero, registro, false, true);
    return TColareJson::Escrever(j);
}

TJson TDMContratoAditivo::Contratado(TFDQuery &termo) {
    const QString contrato = Texto(termo, "CONTRATO").trimmed();
    const bool apostila = Apostila(TipoAtual());
    TJson c = TJson::object();
    // The same three-part key as in Montar, shared by the supplier and the item queries.
    const QVariantMap chave{{QStringLiteral("CONTRATO"), contrato},
                            {QStringLiteral("TERMO"), Texto(termo, "TERMO").trimmed()},
                            {QStringLiteral("DTLAN"), termo.FieldByName(QStringLiteral("DTLAN")).AsDate()}};
    // The supplier comes from the contract, not from the term. FIRST 1 is enough, as only CODIF is
    // used.
    auto f = Abrir(
        QStringLiteral("SELECT FIRST 1 CON.CODIF FROM %1 T JOIN CONTRATOS CON ON CON.PK_CONTRATOS = "
                       "T.FK_CONTRATOS JOIN DESFOR F ON F.PK_DESFOR = CON.FK_CODIF WHERE T.DB = :DB AND "
                       "T.CONTRATO = :CONTRATO AND T.TERMO = :TERMO AND T.DTLAN = :DTLAN %2")
            .arg(Tabela(apostila), apostila ? QString() : QStringLiteral("AND T.TIPO_TCE <> 50")),
        chave);
    TCertidoesFornecedor certidoes;
    // Without a supplier CODIF is 0 and the certificate query is skipped; the certificate fields
    // are still written, from an empty TCertidoesFornecedor.
    const qint64 codif = f->IsEmpty() ? 0 : Inteiro(*f, "CODIF");
    if (!f->IsEmpty()) {
        auto crc = Abrir(ContratoInicialSql::Certidoes(QStringLiteral("CODIF = :CODIF")),
                         {{QStringLiteral("CODIF"), codif}});
        certidoes = Certidoes(*crc);
    }
    c["numeroCertidaoRegularidadeINSS"] = Utf8(certidoes.Inss);
    c["numeroCertidaoRegularidadeFGTS"] = Utf8(certidoes.Fgts);
    c["numeroCNDT"] = Utf8(certidoes.Cndt);

    // The bid's items quoted by the contract's supplier in the latest session, as changed since (the
    // supplier's place read as a number).
    const QString global = QStringLiteral("UPPER(COALESCE(LIC.DISCR7, '')) LIKE '%GLOBAL%'");
    // The arguments are replaced in a single pass, so the percent signs of the LIKE pattern in
    // `global` are not taken for markers. Suppliers must hold the first place, except in certain
    // public calls and under LEI_12232_10.
    auto itens = Abrir(
        QStringLiteral(
            "SELECT DISTINCT F.NOME, LICPRO.STATUS, LICPRO.SUBEM, LICPRO.ITEMP, "
            "CASE WHEN %1 THEN COALESCE(ST.LOTELIC, 1) ELSE 0 END AS NUMEROLOTE, "
            "CASE WHEN %1 THEN 1 ELSE ST.ITEM END AS NUMEROITEM, "
            "LICPRO.VAUNADT - LICPRO.VAUN1 AS VALORUNITARIOADITADO, "
            "LICPRO.QTDADT - LICPRO.QUAN1 AS QUANTIDADEADITADA "
            "FROM %2 T JOIN CONTRATOS CON ON CON.DB = T.DB AND CON.CODIGO = T.CONTRATO "
            "JOIN CADLICITACAO LICAVU ON LICAVU.DB = CON.DB AND LICAVU.NLICITACAO = CON.NUMLIC "
            "JOIN CADLIC LIC ON LIC.DB = LICAVU.DB AND LIC.NUMLIC = LICAVU.NUMLIC "
            "JOIN CADPRO LICPRO ON LICPRO.DB = LIC.DB AND LICPRO.NUMLIC = LIC.NUMLIC AND LICPRO.CODIF = "
            "CON.CODIF "
            "JOIN CADPRO_STATUS ST ON ST.DB = LICPRO.DB AND ST.NUMLIC = LICPRO.NUMLIC AND "
            "ST.SESSAO = LICPRO.ULT_SESSAO AND ST.ITEMP = LICPRO.ITEMP "
            "JOIN DESFOR F ON F.CODIF = CON.CODIF "
            "WHERE T.DB = :DB AND T.CONTRATO = :CONTRATO AND T.TERMO = :TERMO AND T.DTLAN = :DTLAN %3"
            "AND LICPRO.ULT_SESSAO = (SELECT MAX(LICSES.SESSAO) FROM CADLIC_SESSAO LICSES WHERE "
            "LICSES.DB = LICPRO.DB AND LICSES.NUMLIC = LICPRO.NUMLIC) AND UPPER(LICPRO.STATUS) = 'C' "
            "AND (((LIC.CHAMADAPUB = 'S') AND (LIC.MODLIC IN ('DIS1', 'INE9', 'IE01'))) OR "
            "(LIC.LEI_12232_10 = 'S') OR (%4)) "
            "ORDER BY F.NOME, LICPRO.STATUS, LICPRO.SUBEM, LICPRO.ITEMP")
            .arg(global, Tabela(apostila), apostila ? QString() : QStringLiteral("AND T.TIPO_TCE <> 50 "),
                 PrimeiroLugar(QStringLiteral("LICPRO.SUBEM"))),
        chave);
    TJson itensAditados = TJson::array();
    for (itens->First(); !itens->Eof(); itens->Next()) {
        TJson o = TJson::object();
        o["numeroLote"] = Inteiro(*itens, "NUMEROLOTE");
        o["numeroItem"] = Inteiro(*itens, "NUMEROITEM");
        // Each change goes to its side of the pair as a positive value; without the amended or the bid
        // value (a null difference) there is no change.
        const Currency valor = itens->FieldByName(QStringLiteral("VALORUNITARIOADITADO")).AsCurrency();
        const Currency quantidade = itens->FieldByName(QStringLiteral("QUANTIDADEADITADA")).AsCurrency();
        o["valorUnitarioAcrescido"] = Numero(Sinal(valor) > 0 ? valor : Currency());
        o["valorUnitarioDecrescido"] = Numero(Sinal(valor) < 0 ? -valor : Currency());
        o["quantidadeAcrescida"] = Numero(Sinal(quantidade) > 0 ? quantidade : Currency());
        o["quantidadeDecrescida"] = Numero(Sinal(quantidade) < 0 ? -quantidade : Currency());
        itensAditados.push_back(o);
    }
    c["itemAditivado"] = itensAditados;

    // The partners are themselves suppliers in DESFOR, joined by CODIF_SOCIO to get their type and
    // document.
    auto s = Abrir(
        QStringLiteral("SELECT FORN.CODTIP, FORN.INSMF, FORNSOC.CARGOSOCIO FROM DESFOR_SOCIOS FORNSOC "
                       "JOIN DESFOR FORN ON FORN.CODIF = FORNSOC.CODIF_SOCIO WHERE FORNSOC.DB = :DB AND "
                       "FORNSOC.CODIF = :CODIF ORDER BY FORNSOC.CODIF_SOCIO"),
        {{QStringLiteral("CODIF"), codif}});
    c["quadroSocietario"] = QuadroSocietarioContratado(*s);
    return c;
}

TJson TDMContratoAditivo::ContratoOriginal(const QString &contrato, const QString &registro) {
    TJson o = TJson::object();
    auto q = Abrir(
        QStringLiteral("SELECT CON.CODIGO, CON.ANO, CON.CONTRATONUM, CON.VALCON, CON.VIGENI, CON.VIGENF, "
                       "CON.OBJETO, LIC.ESPECIETCE, LIC.REGISTROPRECO, LIC.CARONA, LIC.ANO AS ANOLIC, "
                       "LIC.NUMPRO, MODLIC.DESCMODLEI FROM CONTRATOS CON "
                       "JOIN CADLICITACAO LICAVU ON LICAVU.DB = CON.DB AND LICAVU.NLICITACAO = CON.NUMLIC "
                       "JOIN CADLIC LIC ON LIC.DB = LICAVU.DB AND LIC.NUMLIC = LICAVU.NUMLIC "
                       "JOIN MODLIC ON MODLIC.CODMOD = LIC.CODMOD "
                       "WHERE CON.DB = :DB AND CON.CODIGO = :CODIGO"),
        {{QStringLiteral("CODIGO"), contrato}});
    // With no row the object stays empty and no document is sent. Should the joins give several
    // rows, the last one stands.
    for (q->First(); !q->Eof(); q->Next()) {
        // The contract's PDF is sent here, while the body is being built, and before its id is
        // asked for on the next line.
        EnviarPDFContrato(contrato);
        o["idDocumentoPDF"] = Utf8(IdDocumentoContrato(contrato, 21));
        o["anoContrato"] = Inteiro(*q, "ANO");
        // Without a number (null) the contract is numbered by the start of its code.
        const QString numero = q->FieldByName(QStringLiteral("CONTRATONUM")).IsNull()
                                   ? Texto(*q, "CODIGO").left(4)
                                   : Texto(*q, "CONTRATONUM");
        // `numero` is const, so the slash is removed from a copy.
        o["numeroContrato"] = Utf8(QString(numero).remove(QLatin1Char('/')));
        o["codNaturezaObjeto"] = Inteiro(*q, "ESPECIETCE");
        const QString modalidade = Texto(*q, "DESCMODLEI");
        int procedimento = 1;
        // Direct contracting is tested first and wins over the price register: a DISPENSA with
        // both flags at S is still 2. Procedure 3 needs both flags.
        if (Igual(modalidade, "DISPENSA") || Igual(modalidade, "INEXIGIBILIDADE"))
            procedimento = 2;
        else if (Igual(Texto(*q, "REGISTROPRECO"), "S") && Igual(Texto(*q, "CARONA"), "S"))
            procedimento = 3;
        o["codTipoProcedimento"] = procedimento;
        // Only procedure 1 names a bid. A modality outside the table leaves its code out but keeps
        // the year and number.
        if (procedimento == 1) {
            static const std::pair<const char *, int> modalidades[] = {
                {"CONVITE", 1},           {"TOMADA DE PREÇOS", 2},  {"CONCORRÊNCIA", 3}, {"CONCURSO", 4},
                {"PREGÃO PRESENCIAL", 5}, {"PREGÃO ELETRÔNICO", 6}, {"LEILÃO", 7}};
            TJson l = TJson::object();
            for (const auto &[nome, codigo] : modalidades)
                if (Igual(modalidade, nome))
                    l["codModalidadeLicitacao"] = codigo;
            l["exercicioLicitacao"] = Inteiro(*q, "ANOLIC");
            l["numeroLicitacao"] = Inteiro(*q, "NUMPRO");
            o["licitacao"] = l;
        }
        o["valorContrato"] = Numero(*q, "VALCON");
        DataObrigatoria(o, "inicioVigencia", *q, "VIGENI", registro);
        DataObrigatoria(o, "fimVigencia", *q, "VIGENF", registro);
        o["objeto"] = Utf8(Texto(*q, "OBJETO"));
    }
    return o;
}
