#pragma once
// The court codes the consultation lists derive from the bidding and contract columns, the texts of
// the rescission reasons, and the texts the window builds (filters, typed numbers). Pure functions,
// so the tables are tested without a database.
#include <QString>
#include <QStringList>

namespace RegrasConsulta {

// Modality code of a bidding by its modality code ("PP01") and modality description (any case).
int CodModalidade(const QString &modlic, const QString &descricao);
// Judgement criterion from the bidding's DISCR7 text; -1 when unknown.
int CriterioJulgamento(const QString &discr7);
// Execution regime from EXECUCAO_OBRA; -1 when unknown.
int RegimeExecucao(const QString &execucao);
// Process type of a dispensation or unenforceable procurement; -1 when none applies.
int TipoProcesso(const QString &modlic, const QString &descricao, const QString &chamadaPub,
                 const QString &artigoInciso);
// "Art. 78, inciso <n in Roman>, Lei 8.666/93" for 1 to 18; empty otherwise.
QString MotivoRescisao(int codigo);
// The three rescission kinds of Art. 79; empty otherwise.
QString TipoRescisao(int codigo);
// Roman numeral of 1..39 (empty outside).
QString Romano(int n);
// "Sim" for TRUE in any case, "Não" otherwise (null included).
QString SimNao(const QString &valor);

// Status texts of the lists.
inline QString Enviado() {
    return QStringLiteral("Enviado");
}
inline QString NaoEnviado() {
    return QStringLiteral("Não Enviado");
}

// A typed contract or order number (digitos 4) or amendment term (digitos 5): the digits of the first
// `digitos` characters padded with zeros, "/", and the two characters after the separator.
// Raises EZuvError when the number part holds no digit; a blank text or just "/" comes back as it is.
QString NormalizaNumero(const QString &texto, int digitos);

// Inputs of the consultation filter.
struct TFiltroConsulta {
    int Tipo = 0;      // item of the kind radio
    int Situacao = 2;  // 0 not sent, 1 sent, 2 both
    QString Codigo;    // contract or order box
    QString Termo;     // amendment term box
    QString Licitacao; // bidding process box (as typed)
    QString Ano;       // year box
    QString Empresa;   // entity code, empty for none
};
// The filter expression of the shown list; each condition is added only when the list has its
// column (`campos`, upper-case names).
QString MontaFiltro(const TFiltroConsulta &f, const QStringList &campos);

// The maintenance filter list: eight fields each followed by ";".
struct TFiltroManutencao {
    QString Empresa;   // entity code
    QString Ano;       // digits
    int Mes = 0;       // 0: every month
    QString Licitacao; // contains
    QString Contrato;
    QString Termo;
    QString Pedido;
    QString Empenho; // digits
    static TFiltroManutencao Ler(const QString &listaFiltro);
};

} // namespace RegrasConsulta
