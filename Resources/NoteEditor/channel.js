// Opens the web channel at once, so its first round trip to the program runs
// while the editor's bundle is still loading and compiling.
window.tarvioChannel = typeof QWebChannel === 'function' && window.qt && window.qt.webChannelTransport
  ? new Promise(resolve => new QWebChannel(window.qt.webChannelTransport, resolve))
  : null
