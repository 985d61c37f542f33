// The BGL preview: the scene as a temporary API macro, wrapped in the shipped
// SCASM template, compiled by the outside SCASM compiler into the BGL folder;
// the compiler's log is shown in the top view and checked by the assistant.
#pragma once

#include "model/exportstate.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace uvo {

struct AppState;

// How the compiler is started: a program with its arguments, never a command text.
struct ScasmLaunch {
    QString program;          // the compiler itself, or wine
    QStringList arguments;    // [compiler when through wine,] source, BGL, "-l"
    bool throughWine = false;
};

struct BglPreviewConfig {
    // The compiler's working folder, where previewSCA.tmp is written and the
    // log scaerror.log appears; "" = the user's cache folder
    // (…/Tarnwick/UVO/scasm/).
    QString workFolder;
    // The longest wait for the compiler, in milliseconds.
    int maxWaitMs = 5000;
    // How long a log that holds something must stay the same before the
    // wait ends without the compiler's exit, in milliseconds.
    int settleMs = 1000;
    // The macro writer; empty = SaveMacro.
    std::function<bool(AppState&, const QString&, MacroKind)> saveMacro;
};

enum class BglPreviewResult {
    CompilerMissing,   // no compiler file, or no way to run it
    TemplateMissing,
    MacroNotWritten,
    StartFailed,       // the compiler could not be started
    Finished,          // the compiler ended with exit code 0
    CompilerFailed,    // the compiler ended with another code or crashed
    StillRunning,      // the compiler still runs; its log was there and is shown
    TimedOut,          // still running after the longest wait, without a log
    Error,             // a file could not be read or written
    Busy,              // a preview is already under way (beep)
};

// The compiler file named by the SCASM setting: the setting followed by
// "scasm.exe", matched without regard to case; "" when the setting names no
// full folder path (empty or relative).
QString ScasmCompilerFile(const AppState& st);

// How to run compilerFile on source and bgl: directly when it can be
// executed, through wine (found on PATH) when it is a Windows program.
// False when neither is possible; `missing` then names what is missing
// (the compiler file, or "wine").
bool ResolveScasmLaunch(const QString& compilerFile, const QString& source, const QString& bgl,
                        ScasmLaunch& launch, QString& missing);

// The template with {UVOfilename} replaced by the quoted macro path and
// {UVOscale} by "1".
QString FillPreviewTemplate(const QString& templ, const QString& apiFile);

// The default working folder of the compiler (ends in "/").
QString DefaultScasmWorkFolder();

// File > Preview (Ctrl+B, butPreview).
BglPreviewResult BglPreview(AppState& st, const BglPreviewConfig& config = {});

}  // namespace uvo
