// Put into the editor page as its document is created, after the web
// channel's script: the channel opens at once, so its first round trip to the
// program runs while the page's bundle is still loading and compiling.
window.tarvioChannel = typeof QWebChannel === 'function' && window.qt && window.qt.webChannelTransport
  ? new Promise(resolve => new QWebChannel(window.qt.webChannelTransport, resolve))
  : null
