#pragma once
// Full parameters of the four suite connections held by the session, for callers that know more
// than server, port and database (user, password, back end) or that set the payroll connection.
// The INI-file definitions themselves are TDefinicoesConexoes (foundation/core/ConfDb.h).
#include "foundation/db/DbDriver.h"

enum class TTipoConexaoSuite { QUVA, PCASP, TABDEF, Tasmor };

struct TParametrosConexoesSessao {
    TConnectionParams QUVA;   // accounting database of the exercise
    TConnectionParams PCASP;  // TCE_PCASP.FDB (WIN1252)
    TConnectionParams TABDEF; // TABDEF.FDB
    TConnectionParams Tasmor; // payroll system

    TConnectionParams &Params(TTipoConexaoSuite tipo) {
        switch (tipo) {
        case TTipoConexaoSuite::PCASP:
            return PCASP;
        case TTipoConexaoSuite::TABDEF:
            return TABDEF;
        case TTipoConexaoSuite::Tasmor:
            return Tasmor;
        case TTipoConexaoSuite::QUVA:
            break;
        }
        return QUVA;
    }
    const TConnectionParams &Params(TTipoConexaoSuite tipo) const {
        return const_cast<TParametrosConexoesSessao *>(this)->Params(tipo);
    }
};
