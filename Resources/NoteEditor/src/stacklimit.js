// Imported first, so it runs before the editor's libraries load. One of them
// reads a fresh Error's stack at load time, and formatting that stack makes
// V8 work out source positions for the whole bundle: tens of milliseconds
// before the page can say it is ready. With no frames there is nothing to
// format; main.js puts the limit back once every module has loaded.
export const stackTraceLimit = Error.stackTraceLimit
Error.stackTraceLimit = 0
