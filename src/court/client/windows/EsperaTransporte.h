#pragma once
// While the court client talks to a server from the program's main thread, the transfer runs on a
// thread of its own and the windows stay alive: a modal progress window shows what went and came
// and offers "Cancelar" (a cancelled send may have reached the court; the layouts treat it so).
class TEsperaTransporteJanela {
public:
    TEsperaTransporteJanela() = delete;
    // Installs the wait for every transfer of the court client; calling it again changes nothing.
    static void Instalar();
};
