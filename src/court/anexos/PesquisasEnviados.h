#pragma once
// Searches of what was sent to the court: the pandemic sends of the exercise in the send log
// (COLARE_DADOSENVIADOS) for the chosen court environment, and the rectification requests
// (COLARE_RETIFICACOES) with the record each one concerns, filtered by layout.
#include "court/anexos/ContextoAnexos.h"

#include <QDate>

// The layouts a rectification may concern, in the order of the search's radio items.
struct TLayoutRetificavel {
    const char *Item;           // radio caption
    const char *SiglaPrestacao; // accountability sigla
    const char *SiglaLayout;    // layout sigla
    const char *Descricao;      // the layout's caption
};
const QList<TLayoutRetificavel> &LayoutsRetificaveis();

// The key of an amendment as stored in CHAVE_QUVA: contract ";" term ";" the date as "yyyy-MM-dd".
QString ChaveAditamento(const QString &contrato, const QString &termo, const QDate &dtlan);
// The left joins of a rectification request (alias RET) to its record, by TABELA_QUVA and CHAVE_QUVA:
// ENT, LIC, CON, EMP and ADT (an amendment, termination or apostille). Terms match the ISO key and
// the older "dd/mm/yyyy" and "d/m/yyyy" forms.
QString JuncoesRetificacao();
// The columns of a request and of its record, as both searches show them.
QString ColunasRetificacao();

class TDMPesquisarDadosEnviados : public TBaseAnexos {
public:
    explicit TDMPesquisarDadosEnviados(TContextoAnexos ctx);
    TFDQuery qryPesquisarRecDesCovid19;
    void listarRecDesCovid19();
    void filtrarRecDesCovid19();
};

class TDMPesquisarSolicRetificacao : public TBaseAnexos {
public:
    explicit TDMPesquisarSolicRetificacao(TContextoAnexos ctx);
    TFDQuery qryPesquisarSolicRetificacao;
    void listarSolicRetificacao();
    // 0-7: the requests of that layout; any other index: all.
    void filtrarSolicRetificacao(int indexTipoLayout);
};
