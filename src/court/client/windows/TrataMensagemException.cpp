/*
 * Rethrows the captured exception so that the catch clauses can tell an HTTP protocol error from
 * the rest; a null pointer skips both and gives an empty text.
 */
#include "court/client/windows/TrataMensagemException.h"

#include "court/client/transport/TransporteHttp.h"
#include "foundation/ui/AguardeGIF.h"

QString TTrataMensagemExceptionHTTP::FormatarMensagem(std::exception_ptr e) const {
    try {
        if (e)
            std::rethrow_exception(e);
    } catch (const EColareHTTPProtocolo &h) {
        // The reply body and message go in through one two-argument call, so a "%3" inside the
        // body is not taken for a placeholder.
        return QStringLiteral("Código: %1\r\nMensagem Retorno: %2\r\nMensagem: %3")
            .arg(h.ErrorCode())
            .arg(h.ErrorMessage(), h.Message());
    } catch (...) {
        return MensagemDaExcecao(e);
    }
    return {};
}
