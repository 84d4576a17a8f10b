#pragma once

// The error numbers the translator writes as the first line of a status
// file; 0 is success. Listed in README.md.
namespace StatusCode {
constexpr int Ok = 0;
constexpr int ScriptMissing = 100;
constexpr int CommandLine = 101;
constexpr int UnknownMessage = 102;
constexpr int FlatFileMissing = 110;
constexpr int NoEnvelope = 111;
constexpr int EnvelopeOtherMessage = 112;
constexpr int UnknownRecord = 113;
constexpr int RecordLength = 114;
constexpr int LineEnd = 115;
constexpr int SecondDocument = 116;
constexpr int NoDocumentRecord = 117;
constexpr int UnknownReference = 201;
constexpr int AlreadySent = 202;
constexpr int OtherMessage = 203;
constexpr int TranslatorFolder = 900;
}
