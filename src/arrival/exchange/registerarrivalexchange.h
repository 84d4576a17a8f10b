#pragma once

// The arrival documents' message windows (generation and cancel), and the
// arrival family's part of the exchange: how the communication run's status
// lines move its documents, how its queue answers are recorded and how its
// response files are read.
void registerArrivalExchangeWindows();
