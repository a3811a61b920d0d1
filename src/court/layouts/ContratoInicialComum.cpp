/*
 * Turns a row of the contract lists into the JSON body for the court, and keeps the court's id in
 * the table the row came from. TipoRegistro settles the row's kind by a query on its procurement
 * and stores it through DefinirTipo. The body, key and label methods call it themselves, while
 * TabelaQUVA, SalvarIdColare, IdColareGravado and the log lines only read the stored kind. A row
 * must therefore be classified, and no other row after it, before its id is saved or read. Montar
 * takes its data from the derived class's queries and reports gaps as error rows.
 */
#include "court/layouts/ContratoInicialComum.h"

#include "court/layouts/CodigosDispensa.h"

#include <QRegularExpression>

namespace {

using namespace jsoncolare;


const QString kBr = QStringLiteral("\r\n");

// The result goes into message texts and into the record name shown in errors, such as "Empenho nº
// 15". The switch has no default case, so a compiler can warn when a kind is added but not
// handled; the empty text after it serves only values outside the enum.
QString Nome(TTipoRegistroContrato t) {
    switch (t) {
    case TTipoRegistroContrato::Contrato:
        return QStringLiteral("Contrato");
    case TTipoRegistroContrato::Empenho:
        return QStringLiteral("Empenho");
    case TTipoRegistroContrato::Pedido:
        return QStringLiteral("Pedido");
    }
    return {};
}

// Fills only the texts that are the same for the three kinds. Those that name the contract or
// commitment are left to DefinirTipo, which must run before they are shown.
TTextosLayout TextosBase() {
    TTextosLayout t = TextosComunsLayout();
    t.MsgEnvio = QStringLiteral("Erro inesperado no envio dos dados do Contrato Inicial.");
    t.DetalheEnvio = QStringLiteral(
        "Ocorreu um erro inesperado ao tentar enviar os dados do Contrato Inicial. O seguinte erro ocorreu:");
    t.MsgReenvio = QStringLiteral("Erro inesperado no reenvio dos dados do Contrato Inicial.");
    t.DetalheReenvio = QStringLiteral("Ocorreu um erro inesperado ao tentar reenviar os dados do Contrato "
                                      "Inicial. O seguinte erro ocorreu:");
    t.MsgSalvarId = QStringLiteral("Erro inesperado ao salvar o ID gerado pelo Colare no Contrato Inicial.");
    t.MsgLog = QStringLiteral("Erro inesperado ao salvar o log gerado pelo envio do Contrato Inicial.");
    t.MsgHomologacao = QStringLiteral("Erro inesperado na homologação dos envios do Contrato Inicial.");
    t.DetalheHomologacao =
        QStringLiteral("Ocorreu um erro inesperado ao tentar homologar os envios do Contrato "
                       "Inicial. O seguinte erro ocorreu:");
    t.TituloLeitor = QStringLiteral("Erros nas transmissão dos dados da Contrato Inicial.");
    t.LinhaLayoutLog = QStringLiteral("Layout: Contrato Inicial ");
    t.PrefixoPDFHomologacao = QStringLiteral("HOMOLOG_DE_ENVIO_CONTRATO_INI_");
    return t;
}

} // namespace

TDMContratoInicialComum::TDMContratoInicialComum(QObject *parent, TContextoLayoutColare contexto,
                                                 TPerfilContratoInicial perfil)
    : TDMLayoutColare(parent, std::move(contexto)), m_perfil(perfil), m_textos(TextosBase()) {
    // The lambda reads m_tipo and m_reenvio when it is called, not when it is set here, so the log
    // line follows the row classified last. For an order with key 55, a first send writes "Chave
    // Pedido: '55' " and a resend writes "Chave Pedido: 55".
    m_textos.LinhasChaveLog = [this](const QString &chave) {
        switch (m_tipo) {
        case TTipoRegistroContrato::Contrato:
            return QStringLiteral("Chave Contrato: ") + chave + kBr;
        case TTipoRegistroContrato::Empenho:
            return QStringLiteral("Chave Empenho: ") + chave + kBr;
        case TTipoRegistroContrato::Pedido:
            // A first send writes the order's key quoted.
            return (m_reenvio ? QStringLiteral("Chave Pedido: ") + chave
                              : QStringLiteral("Chave Pedido: '") + chave + QStringLiteral("' ")) +
                   kBr;
        }
        return QString();
    };
    // Gives the texts that depend on the kind a value before the first row is classified.
    DefinirTipo(TTipoRegistroContrato::Contrato, false);
}

// COALESCE turns a null flag into an empty text, so the test comes out false instead of null. It
// trims and ignores case as LicitacaoGeraContrato does; change the two together, or a list and the
// body would disagree on a row's kind.
QString TDMContratoInicialComum::GeraContrato(const QString &alias) {
    return QStringLiteral("UPPER(TRIM(COALESCE(%1.GERA_CONTRATO_TCE, ''))) = 'S'").arg(alias);
}

// This is not the negation of GeraContrato: the flag is not trimmed, and a value such as 'X'
// satisfies neither test. The outer parentheses keep the OR together when the text is joined to
// other conditions with AND.
QString TDMContratoInicialComum::NaoGeraContrato(const QString &alias) {
    return QStringLiteral("(LOWER(%1.GERA_CONTRATO_TCE) = 'n' OR %1.GERA_CONTRATO_TCE IS NULL)").arg(alias);
}

bool TDMContratoInicialComum::LicitacaoGeraContrato(int numlic) {
    auto q = Abrir(QStringLiteral("SELECT GERA_CONTRATO_TCE FROM CADLIC WHERE DB = :DB AND NUMLIC = :NUMLIC"),
                   {{QStringLiteral("NUMLIC"), numlic}});
    // A procurement that is not found counts as one that does not generate contracts, so its row
    // becomes the profile's SemContrato kind.
    return !q->IsEmpty() && Igual(Texto(*q, "GERA_CONTRATO_TCE").trimmed(), "S");
}

// Besides returning the kind, each call opens a query on CADLIC and overwrites the stored kind and
// resend flag. Calling it for another row between building a body and saving its id would send the
// id to the wrong table.
TTipoRegistroContrato TDMContratoInicialComum::TipoRegistro(TClientDataSet &ds) {
    const TTipoRegistroContrato t =
        LicitacaoGeraContrato(ds.FieldByName(QStringLiteral("NUMLIC")).AsInteger())
            ? TTipoRegistroContrato::Contrato
            : m_perfil.SemContrato;
    // A resend is recognised by the identity of the dataset: only qryVisualizaReenvio itself
    // counts, and a copy with the same rows would be taken for a first send.
    DefinirTipo(t, &ds == &qryVisualizaReenvio);
    return t;
}

// It is const, and the members it changes are mutable, because the const key and label methods
// need to reach it through TipoRegistro.
void TDMContratoInicialComum::DefinirTipo(TTipoRegistroContrato tipo, bool reenvio) const {
    m_tipo = tipo;
    m_reenvio = reenvio;
    // An order is also worded as "empenho" in these texts; only the missing homologation PDF
    // message below uses the exact name from Nome.
    const QString alvo =
        tipo == TTipoRegistroContrato::Contrato ? QStringLiteral("contrato") : QStringLiteral("empenho");
    TTextosLayout &t = m_textos;
    t.DetalheSalvarId =
        QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare no "
                       "Contrato Inicial para o %1:  ")
            .arg(alvo);
    t.DetalheLog = QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o log gerado pelo envio do "
                                  "Contrato Inicial para o %1:  ")
                       .arg(alvo);
    t.DetalheRetifSalvar =
        QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o ID gerado pelo Colare "
                       "na Solicitação de Retificação para o %1: ")
            .arg(alvo);
    t.DetalheRetifLog =
        QStringLiteral("Ocorreu um erro inesperado ao tentar salvar o log gerado pelo envio da "
                       "Solicitação de Retificação para o %1: ")
            .arg(alvo);
    t.DetalheRetifAno = QStringLiteral("A solicitação de retificação só pode ser enviada para exercícios a "
                                       "partir de 2019. Registro: ");
    t.PDFHomologacaoAusente =
        QStringLiteral("O PDF de Homologação não está vinculado ao %1!").arg(Nome(tipo));
}

// The const_cast is needed because TipoRegistro runs a query and is not const. As a side effect
// the stored kind now matches this key, which is what SalvarIdColare and IdColareGravado depend on
// to pick the table and to convert the key back to a number.
QString TDMContratoInicialComum::ChaveRegistro(TClientDataSet &ds) const {
    auto *self = const_cast<TDMContratoInicialComum *>(this);
    switch (self->TipoRegistro(ds)) {
    case TTipoRegistroContrato::Contrato:
        return ds.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed();
    case TTipoRegistroContrato::Empenho:
        return ds.FieldByName(QStringLiteral("PKEMP")).AsString();
    case TTipoRegistroContrato::Pedido:
        return ds.FieldByName(QStringLiteral("PK_CADPED")).AsString();
    }
    return {};
}

QString TDMContratoInicialComum::RotuloRegistro(TClientDataSet &ds) const {
    // The kind of this row, also where the key was not asked for first.
    const bool contrato =
        const_cast<TDMContratoInicialComum *>(this)->TipoRegistro(ds) == TTipoRegistroContrato::Contrato;
    return contrato ? ds.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed()
                    : ds.FieldByName(QStringLiteral("NEMPG")).AsString();
}

// Ignores the dataset and answers for the row classified last, so TipoRegistro, or a method that
// calls it, must have run on the same row first.
QString TDMContratoInicialComum::TabelaQUVA(TClientDataSet &) const {
    switch (m_tipo) {
    case TTipoRegistroContrato::Contrato:
        return QStringLiteral("CONTRATOS");
    case TTipoRegistroContrato::Empenho:
        return QStringLiteral("DESPES");
    case TTipoRegistroContrato::Pedido:
        return QStringLiteral("CADPED");
    }
    return {};
}

// The key must come from ChaveRegistro while the stored kind is still that row's, since the same
// number could exist in both DESPES and CADPED. The update also sets the send flag to 'I' and
// stamps the time, so id, flag and date change in one statement.
void TDMContratoInicialComum::SalvarIdColare(const QString &chave, const QString &id) {
    QString sql;
    QVariant valorChave;
    QVariant valorId = id;
    switch (m_tipo) {
    case TTipoRegistroContrato::Contrato: {
        // SEQTCE holds the court's id as a number.
        bool ok = false;
        // " 123 " is stored as the number 123, while "12A" raises the error before the update
        // runs, leaving the contract's row untouched.
        const qint64 n = id.trimmed().toLongLong(&ok);
        if (!ok)
            throw EZuvError(QStringLiteral("O ID \"%1\" do Colare não é numérico.").arg(id));
        valorId = n;
        sql = QStringLiteral("UPDATE CONTRATOS SET SEQTCE = :ID, ENVIOU_TCE = 'I', DTENVIO_TCE = :AGORA "
                             "WHERE DB = :DB AND CODIGO = :CHAVE");
        valorChave = chave;
        break;
    }
    case TTipoRegistroContrato::Empenho:
        sql = QStringLiteral("UPDATE DESPES SET COD_TCE = :ID, ENVIOU_TCE = 'I', DTENVIO_TCE = :AGORA "
                             "WHERE DB = :DB AND PKEMP = :CHAVE");
        // The conversion has no check of its own: a text that is not a number would become 0. It
        // relies on the key being the text of PKEMP that ChaveRegistro returned.
        valorChave = chave.toInt();
        break;
    case TTipoRegistroContrato::Pedido:
        sql = QStringLiteral("UPDATE CADPED SET COD_TCE = :ID, ENVIO_TCE = 'I', DTENVIO_TCE = :AGORA "
                             "WHERE DB = :DB AND PK_CADPED = :CHAVE");
        valorChave = chave.toLongLong();
        break;
    }
    Conexao()->ExecSQL(sql, {{QStringLiteral("ID"), valorId},
                             {QStringLiteral("AGORA"), Agora()},
                             {QStringLiteral("DB"), DB()},
                             {QStringLiteral("CHAVE"), valorChave}});
}

// Looks in the table of the stored kind, with the same key conversions as SalvarIdColare. The cast
// gives numeric and text columns one form, so an id saved as the number 123 reads back as "123".
std::optional<QString> TDMContratoInicialComum::IdColareGravado(const QString &chave) {
    // the same column and text as the lists show (SEQTCE as the number's text)
    switch (m_tipo) {
    case TTipoRegistroContrato::Contrato:
        return TextoGravado(QStringLiteral("SELECT CAST(SEQTCE AS VARCHAR(48)) FROM CONTRATOS WHERE DB = :DB AND "
                                           "CODIGO = :CHAVE"),
                            {{QStringLiteral("CHAVE"), chave}});
    case TTipoRegistroContrato::Empenho:
        return TextoGravado(QStringLiteral("SELECT CAST(COD_TCE AS VARCHAR(48)) FROM DESPES WHERE DB = :DB AND "
                                           "PKEMP = :CHAVE"),
                            {{QStringLiteral("CHAVE"), chave.toInt()}});
    case TTipoRegistroContrato::Pedido:
        return TextoGravado(QStringLiteral("SELECT CAST(COD_TCE AS VARCHAR(48)) FROM CADPED WHERE DB = :DB AND "
                                           "PK_CADPED = :CHAVE"),
                            {{QStringLiteral("CHAVE"), chave.toLongLong()}});
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- uploads

void TDMContratoInicialComum::EnviarPDFsPublicacoesContrato(const QString &codigo) {
    auto q = DocumentosContrato(codigo, 14);
    EnviarDocumentosContrato(*q, false, [&](int linha) {
        return QStringLiteral("PUBLICACAO_n%1_").arg(linha) + SemBarra(Texto(*q, "CHAVE")) +
               QStringLiteral(".PDF");
    });
}

TArquivoPDFColare TDMContratoInicialComum::PDFHomologacaoContrato(const QString &codigo) {
    TArquivoPDFColare r;
    auto q = DocumentosContrato(codigo, 34);
    // Without a row, or with a null file, the result goes back as constructed. Nulo is cleared
    // only once the content has been read, so the caller can tell a missing PDF from one that was
    // found. Only the first row of the query is used.
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("ARQDIGITAL")).IsNull())
        return r;
    r.Chave = Texto(*q, "CHAVE");
    r.Conteudo = q->FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes();
    r.Nulo = false;
    return r;
}

// ---------------------------------------------------------------- the body

QString TDMContratoInicialComum::Montar(TClientDataSet &ds, bool de2020, const QString &TipoEnvio,
                                        const QString &Motivo) {
    // Classifying first matters: it picks the queries used below, and it leaves the stored kind
    // ready for the id to be saved after the send.
    const TTipoRegistroContrato tipo = TipoRegistro(ds);
    const bool contrato = tipo == TTipoRegistroContrato::Contrato;
    auto reg = AbrirRegistro(tipo, ds);
    if (reg->IsEmpty()) {
        // Both paths return an empty body, but only from 2020 is the user told why, through a row
        // of type "I". The code in that message comes from the list row, because the record's
        // query has nothing to read.
        if (!de2020)
            return {};
        const QString codigo = Texto(ds, "CODIGO").trimmed();
        AdicionarErro(QStringLiteral("I"),
                      QStringLiteral("Contrato Inicial ") + codigo + QStringLiteral(" não será enviado!"),
                      QStringLiteral(" Contrato ") + codigo + QStringLiteral(" não será enviado! ") +
                          kQuebraLinha +
                          (m_perfil.SemContrato == TTipoRegistroContrato::Pedido
                               ? QStringLiteral("Pois não tem pedido e parametrizado na licitação ")
                               : QStringLiteral("Pois não tem empenho e parametrizado na licitação ")) +
                          Texto(ds, "PROCLIC") + QStringLiteral(" para não gerar contrato inicial. "),
                      QString());
        return {};
    }

    // Placed after the empty check, so a row without a record uploads nothing, and before the
    // document ids are asked for below. Error rows added further down come too late to prevent
    // these uploads.
    EnviarDocumentosRegistro(tipo, *reg, de2020, Motivo);

    // The commitment number is read from the list row, not from reg, whose agreed columns do not
    // include NEMPG.
    const QString rotulo = contrato ? Texto(*reg, "CODIGO").trimmed() : Texto(ds, "NEMPG");
    const QString registro = Nome(tipo) + QStringLiteral(" nº ") + rotulo;
    TJson j = TJson::object();
    const QString descModLei = Texto(*reg, "DESCMODLEI");
    int procedimento = 1;
    // The waiver test comes first and wins over the price-register test. With "DISPENSA DE
    // LICITACAO" the containing test gives 2, while the whole-text test fails and goes on to the
    // next branch. Code 3 needs both REGISTROPRECO and CARONA set to "S"; with just one of them
    // the procedure stays 1.
    if (m_perfil.ProcedimentoContem ? descModLei.contains(QLatin1String("DISPENSA")) ||
                                          descModLei.contains(QLatin1String("INEXIGIBILIDADE"))
                                    : Igual(descModLei, "DISPENSA") || Igual(descModLei, "INEXIGIBILIDADE"))
        procedimento = 2;
    else if (Igual(Texto(*reg, "REGISTROPRECO"), "S") && Igual(Texto(*reg, "CARONA"), "S"))
        procedimento = 3;
    j["codTipoProcedimento"] = procedimento;
    j["idProcedimento"] = Inteiro(*reg, "LICCODTCE");
    // A contract sends its number in both layouts, a commitment or order only from 2020 and if the
    // profile asks for it. The slash is dropped, so "12/2021" goes as "122021".
    if (contrato || (de2020 && m_perfil.NumeroContratoSemContrato))
        j["numeroContrato"] = Utf8(Texto(*reg, "NUMEROCONTRATO").remove(QLatin1Char('/')));
    j["anoContrato"] = Inteiro(*reg, "ANOCONTRATO");
    // A commitment or order leaves these three date keys out altogether; for a contract, registro
    // names the record to DataObrigatoria.
    if (contrato) {
        for (auto [campo, chave] :
             {std::pair{"DATAFIRMATURA", "dataFirmatura"}, std::pair{"INICIOVIGENCIA", "inicioVigencia"},
              std::pair{"FIMVIGENCIA", "fimVigencia"}})
            DataObrigatoria(j, chave, *reg, campo, registro);
    }
    const qint64 natureza = Inteiro(*reg, "ESPECIETCE");
    j["codNaturezaObjeto"] = natureza;
    j["objeto"] = Utf8(Texto(*reg, "OBJETO"));
    j["idDocumentoPDF"] = Utf8(IdDocumento(tipo, *reg));
    TipoEnvioEMotivo(j, TipoEnvio, Motivo);
    j["codTipoFormalizacaoContrato"] = contrato ? 1 : m_perfil.FormalizacaoSemContrato;
    j["formaPagamento"] = Utf8(Texto(*reg, "DISCR9"));
    PrazoExecucao(j, *reg);
    // Before 2020 the free description sits at the top level and goes only with nature 9999. From
    // 2020 it moves into the detailed nature at the end of the body, under another code.
    if (!de2020 && natureza == 9999)
        j["descricaoNaturezaObjetoOutros"] = Utf8(Texto(*reg, "JUSTIFCONTRATACAOTCE"));

    // Publications: every element carries the one publication document id of the record.
    const QString idPublicacao = IdDocumentoPublicacao(tipo, *reg, de2020);
    TJson publicacoes = TJson::array();
    auto pub = AbrirPublicacoes(tipo, *reg);
    for (pub->First(); !pub->Eof(); pub->Next()) {
        TJson p = TJson::object();
        DataObrigatoria(p, "dataPublicacao", *pub, "DATAPUBLICACAO", registro);
        const int veiculo = static_cast<int>(Inteiro(*pub, "CODVEICULOPUBLICACAO"));
        // Commitments and orders send the vehicle code just as their query gives it; a contract's
        // code is first translated for the layout year.
        if (!contrato)
            p["codVeiculoPublicacao"] = veiculo;
        else if (auto v = VeiculoContrato(veiculo, de2020))
            p["codVeiculoPublicacao"] = *v;
        p["descricao"] = Utf8(Texto(*pub, "DESCRICAO"));
        p["idDocumentoPDF"] = Utf8(idPublicacao);
        publicacoes.push_back(p);
    }
    j["publicacao"] = publicacoes;

    TJson contratado = TJson::object();
    auto f = AbrirContratado(tipo, *reg);
    // When no supplier is found, contratado is still sent, as an empty object, without prices or
    // partners.
    if (!f->IsEmpty()) {
        const QString codtip = Texto(*f, "CODTIP").trimmed();
        // All three conditions are needed: a profile that handles foreign suppliers, type "03" and
        // the flag "S". Type "03" alone does not make a supplier foreign.
        const bool estrangeiro = m_perfil.FornecedorEstrangeiro && codtip == QLatin1String("03") &&
                                 Igual(Texto(*f, "ESTRANGEIRO").trimmed(), "S");
        // The code from TipoDocumento has priority; 3 is used only when it returns none and the
        // supplier is foreign. If neither holds, the key is left out.
        if (auto t = TipoDocumento(codtip))
            contratado["codTipoDocumento"] = *t;
        else if (estrangeiro)
            contratado["codTipoDocumento"] = 3;
        // From 2023 the number goes with a kind of register found in "01, 02" (a foreign supplier has none).
        const QString tipoCadastro = Texto(*f, "CODTIP");
        // This is a substring search: "01" and "02" are found, "03" is not. The check for an empty
        // text is needed because an empty string is contained in every string and would otherwise
        // pass. Profiles without foreign suppliers send the number whatever the type.
        if (!m_perfil.FornecedorEstrangeiro ||
            (!tipoCadastro.isEmpty() && QStringLiteral("01, 02").contains(tipoCadastro)))
            contratado["numeroDocumento"] = Utf8(Texto(*f, "INSMF"));
        contratado["numeroInscricaoEstadual"] = Utf8(Texto(*f, "INEST"));
        const auto ibge = TCodigosDispensa::CodIbgeUF(Texto(*f, "UF"));
        // A state with no code sends an empty text, so the key is present either way.
        contratado["codIbgeInscricaoEstadual"] = Utf8(ibge ? QString::number(*ibge) : QString());
        // One certificate of each kind: the most recent when the supplier has several.
        auto crc = AbrirCertidoes(*f);
        const TCertidoesFornecedor c = Certidoes(*crc);
        contratado["numeroCertidaoRegularidadeINSS"] = Utf8(c.Inss);
        contratado["numeroCertidaoRegularidadeFGTS"] = Utf8(c.Fgts);
        contratado["numeroCNDT"] = Utf8(c.Cndt);
        if (estrangeiro) {
            contratado["numeroDocumentoEstrangeiro"] = Utf8(Texto(*f, "INSMF"));
            contratado["nomeFornecedorEstrangeiro"] = Utf8(Texto(*f, "NOMEFOR"));
        }
        TJson precos = TJson::array();
        auto pr = AbrirPrecos(tipo, *reg);
        for (pr->First(); !pr->Eof(); pr->Next()) {
            // FindField returns null when the query has no SEM_ITEM column, so a derived class
            // that does not provide it skips this test instead of failing on the field.
            if (pr->FindField(QStringLiteral("SEM_ITEM")) && Inteiro(*pr, "SEM_ITEM") == 1) {
                // The item is reported and left out while the others go on. If every item is left
                // out, the price array ends up empty, which is why the hint is the one for the
                // court's "array é muito curto" error on precoContratado.
                AdicionarErro(
                    QStringLiteral("E"), QStringLiteral("Item do contrato sem o item da licitação."),
                    QStringLiteral("Contrato nº %1: o item %2 (produto %3) da licitação %4 não está "
                                   "nos itens de licitação do contrato.")
                        .arg(rotulo, Texto(*pr, "ITEM"), Texto(*pr, "CADPRO").trimmed(),
                             Texto(*reg, "PROCLIC")),
                    Solucao412(QStringLiteral("precoContratado"), QStringLiteral("array é muito curto")));
                continue;
            }
            TJson po = TJson::object();
            po["numeroLote"] = Inteiro(*pr, "NUMEROLOTE");
            po["numeroItem"] = Inteiro(*pr, "NUMEROITEM");
            po["valorUnitario"] = Numero(*pr, m_perfil.CampoValorUnitario);
            po["quantidade"] = Numero(*pr, "QUANTIDADE");
            precos.push_back(po);
        }
        contratado["precoContratado"] = precos;
        // The partners' query is a temporary that lives until the end of this statement, long
        // enough for the call to read it.
        contratado["quadroSocietario"] = QuadroSocietarioContratado(*AbrirSocios(*f));
    }
    j["contratado"] = contratado;

    auto e = AbrirEmpenhos(tipo, *reg, de2020);
    // A null query means this kind sends no commitments and gives an empty array; the test must
    // come before the pointer is dereferenced.
    j["empenho"] = e ? EmpenhosComDocumento(*e, de2020, registro) : TJson::array();

    TJson responsaveis = TJson::array();
    auto r = AbrirResponsaveis(tipo, *reg);
    for (r->First(); !r->Eof(); r->Next()) {
        TJson o = TJson::object();
        o["numeroCpf"] = Utf8(Texto(*r, "NUMEROCPF"));
        o["codTipoResponsabilidade"] = Inteiro(*r, "CODTIPORESPONSABILIDADE");
        responsaveis.push_back(o);
    }
    // IsEmpty asks whether the query has rows, not where its cursor is, so it still holds after
    // the loop. The missing person is reported, but the body is built to the end with an empty
    // array.
    if (r->IsEmpty()) {
        if (contrato) {
            AdicionarErro(QStringLiteral("E"),
                          QStringLiteral("Não foi informado responsável para o contrato."),
                          QStringLiteral("Contrato nº ") + rotulo,
                          QStringLiteral("Altere o contrato citado acima e informe os responsáveis."));
        } else {
            // For commitments and orders the persons are set up per entity, so the message names
            // the entity and points to the configuration instead of the record.
            const QString entidade = Texto(*reg, "EMPRESA") + QStringLiteral(" - ") + Texto(*reg, "NOME");
            AdicionarErro(
                QStringLiteral("E"), QStringLiteral("Responsável pelos empenhos não definido."),
                QStringLiteral("Não foi configurado nenhum responsável pelos empenhos para entidade ") +
                    entidade + QStringLiteral("."),
                QStringLiteral("Configure pelo menos um responsável pelos empenhos para a entidade ") +
                    entidade + QStringLiteral(", no menu lateral \"Configurações\" do Módulo ZUV-GO."));
        }
    }
    j["responsaveis"] = responsaveis;

    if (de2020) {
        const qint64 detalhada = Inteiro(*reg, "ESPECIETCE_NRO");
        TJson o = TJson::object();
        o["codNaturezaObjetoDetalhada"] = detalhada;
        // Here the description goes with the detailed code 999999, not with the 9999 tested before
        // 2020, and belongs inside the single element of the array.
        if (detalhada == 999999)
            o["descricaoNaturezaObjetoOutros"] = Utf8(Texto(*reg, "JUSTIFCONTRATACAOTCE"));
        j["naturezaDoObjetoDetalhada"] = TJson::array({o});
    }
    // The body is returned even when error rows were added above; an empty text comes only from
    // the early exit for a missing record.
    return TColareJson::Escrever(j);
}
